#include "shell/Startup.h"

#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "lessons/Corsi.h"
#include "members/Tiratori.h"
#include "members/WebCam.h"
#include "members/Zoom.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <vector>

static void loadResources()
{
    // The pictures live in a static library, whose resources are not
    // registered unless asked for.
    Q_INIT_RESOURCE(zefirano);
}

static void loadItalianTexts()
{
    // The platform's own buttons and dialogs ("Sì", "No", "Annulla") in Italian.
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

namespace {
struct WindowSet {
    TfrmPassword* password = nullptr;
    TfrmAvvio* avvio = nullptr;
    TfrmCambiaPassword* cambiaPassword = nullptr;
    TfrmTiratori* tiratori = nullptr;
    TfrmZoom* zoom = nullptr;
    TfrmWebCam* webCam = nullptr;
    TfrmCalendario* calendario = nullptr;
    TfrmCreaCatalogo* creaCatalogo = nullptr;
    TfrmApriCatalogo* apriCatalogo = nullptr;
    TfrmCorsi* corsi = nullptr;
    std::vector<QWidget*> creationOrder;
};

WindowSet& windows()
{
    static WindowSet set;
    return set;
}

template <typename Window>
Window* create(Window*& slot)
{
    slot = new Window();
    windows().creationOrder.push_back(slot);
    return slot;
}
}

void createWindows()
{
    loadResources();
    loadItalianTexts();
    QApplication::setApplicationDisplayName(QStringLiteral("Zefirano"));
    // Screens are hidden, not closed, while the program runs: it ends only
    // when the login or the launcher asks for it.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowSet& set = windows();
    create(set.password);
    create(set.avvio);
    create(set.cambiaPassword);
    create(set.tiratori);
    create(set.zoom);
    create(set.webCam);
    create(set.calendario);
    create(set.creaCatalogo);
    create(set.apriCatalogo);
    create(set.corsi);
    showScreen(set.password);
}

void destroyWindows()
{
    // The field being edited loses the focus while its window still stands,
    // so that its exit rule never runs on a window half destroyed.
    if (QWidget* editing = QApplication::focusWidget())
        editing->clearFocus();
    WindowSet& set = windows();
    for (auto it = set.creationOrder.rbegin(); it != set.creationOrder.rend(); ++it)
        delete *it;
    set = WindowSet();
}

TfrmPassword* frmPassword() { return windows().password; }
TfrmAvvio* frmAvvio() { return windows().avvio; }
TfrmCambiaPassword* frmCambiaPassword() { return windows().cambiaPassword; }
TfrmTiratori* frmTiratori() { return windows().tiratori; }
TfrmZoom* frmZoom() { return windows().zoom; }
TfrmWebCam* frmWebCam() { return windows().webCam; }
TfrmCalendario* frmCalendario() { return windows().calendario; }
TfrmCreaCatalogo* frmCreaCatalogo() { return windows().creaCatalogo; }
TfrmApriCatalogo* frmApriCatalogo() { return windows().apriCatalogo; }
TfrmCorsi* frmCorsi() { return windows().corsi; }
