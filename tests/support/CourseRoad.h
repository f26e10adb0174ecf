#pragma once

#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "courses/ApriCatalogo.h"
#include "lessons/Corsi.h"
#include "shell/Screens.h"
#include "support/WindowControls.h"

// The road the user takes to a course: the launcher's course list, the first
// course in it, "Apri". Returns the lesson card it leads to.
inline TfrmCorsi* openFirstCourse()
{
    showScreen(frmAvvio());
    ui<QToolButton>(frmAvvio(), "imgApp03")->click();
    TfrmApriCatalogo* list = frmApriCatalogo();
    ui<QListWidget>(list, "lstFiles")->item(0)->setSelected(true);
    ui<QToolButton>(list, "btnApri")->click();
    return frmCorsi();
}
