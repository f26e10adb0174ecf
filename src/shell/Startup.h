#pragma once

class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmTiratori;
class TfrmZoom;
class TfrmWebCam;
class TfrmCalendario;
class TfrmCreaCatalogo;
class TfrmApriCatalogo;
class TfrmCorsi;

// Creates the window set once, in its fixed order, and shows the login window
// alone. Dialogs get a start-up instance too, which is never shown: every use
// creates its own.
void createWindows();

// Deletes the window set; tests start each case from a fresh set.
void destroyWindows();

// The single instances, through which a dialog writes its result into the
// screen that asked for it.
TfrmPassword* frmPassword();
TfrmAvvio* frmAvvio();
TfrmCambiaPassword* frmCambiaPassword();
TfrmTiratori* frmTiratori();
TfrmZoom* frmZoom();
TfrmWebCam* frmWebCam();
TfrmCalendario* frmCalendario();
TfrmCreaCatalogo* frmCreaCatalogo();
TfrmApriCatalogo* frmApriCatalogo();
TfrmCorsi* frmCorsi();
