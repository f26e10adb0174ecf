#pragma once

class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmTiratori;
class TfrmCreaCatalogo;
class TfrmApriCatalogo;
class TfrmCorsi;

// The screens: single instances, shown and hidden for the whole run. Each is
// built the first time it is asked for and wired to the screens it leads to,
// so that start-up costs one window and a new screen costs start-up nothing.
TfrmPassword* frmPassword();
TfrmAvvio* frmAvvio();
TfrmCambiaPassword* frmCambiaPassword();
TfrmTiratori* frmTiratori();
TfrmCreaCatalogo* frmCreaCatalogo();
TfrmApriCatalogo* frmApriCatalogo();
TfrmCorsi* frmCorsi();

// Deletes the screens built so far, the last built first; tests start each
// case from a fresh set.
void destroyWindows();
