#include "app/Startup.h"

#include "app/Avvio.h"
#include "app/FontWarmUp.h"
#include "app/Password.h"
#include "app/WindowSet.h"
#include "shell/FormatSettings.h"
#include "shell/Resources.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

void applyProcessSettings()
{
    loadResources();
    loadItalianTexts();
    // The date and number conventions hold before the first window shows.
    applyFormatSettings();
    // The name, not the display name: Qt appends a display name to every
    // window title on X11, and each title must read as its caption alone.
    // Message boxes, which have no caption of their own, show the name.
    QApplication::setApplicationName(QStringLiteral("Zefirano"));
    // Screens are hidden, not closed, while the program runs: it ends only
    // when the login or the launcher asks for it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The pictures used as buttons look the same in every window.
    qApp->setStyleSheet(pictureButtonStyle());
    setHomeScreen([]() -> QWidget* { return frmAvvio(); });
}

void beginStartUp()
{
    startFontWarmUp();
}

void createWindows()
{
    applyProcessSettings();
    finishFontWarmUp();
    showScreen(frmPassword());
}
