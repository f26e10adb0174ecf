#include "app/WindowSet.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "lessons/Corsi.h"
#include "members/Tiratori.h"
#include "shell/Screens.h"

#include <QApplication>

#include <vector>

namespace {
struct WindowSet {
    TfrmPassword* password = nullptr;
    TfrmAvvio* avvio = nullptr;
    TfrmCambiaPassword* cambiaPassword = nullptr;
    TfrmTiratori* tiratori = nullptr;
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
Window* built(Window*& slot)
{
    if (!slot) {
        slot = new Window();
        windows().creationOrder.push_back(slot);
    }
    return slot;
}

// The course list opens a course by handing its file and name to the lesson
// card, which then takes the list's place.
void openCourse(const QString& path, const QString& name)
{
    TfrmCorsi* card = frmCorsi();
    card->setCourse(path, name);
    switchScreen(frmApriCatalogo(), card);
}

// The course statistics open the member card of someone who stopped coming
// in place of the lesson card.
void openMemberFromCourse(const TSchedaIscritto& member, qint64 position)
{
    TfrmTiratori* card = frmTiratori();
    switchScreen(frmCorsi(), card);
    card->fillFromRecord(member, position);
    card->CaricaFotoScheda();
}
}

TfrmPassword* frmPassword() { return built(windows().password); }
TfrmAvvio* frmAvvio() { return built(windows().avvio); }
TfrmCambiaPassword* frmCambiaPassword() { return built(windows().cambiaPassword); }
TfrmTiratori* frmTiratori() { return built(windows().tiratori); }
TfrmCreaCatalogo* frmCreaCatalogo() { return built(windows().creaCatalogo); }
TfrmCorsi* frmCorsi()
{
    WindowSet& set = windows();
    if (!set.corsi)
        built(set.corsi)->setOnOpenMember(&openMemberFromCourse);
    return set.corsi;
}

TfrmApriCatalogo* frmApriCatalogo()
{
    WindowSet& set = windows();
    if (!set.apriCatalogo)
        built(set.apriCatalogo)->setOnOpenCourse(&openCourse);
    return set.apriCatalogo;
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
