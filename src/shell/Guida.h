#pragma once

#include "shell/HelpPages.h"
#include "ui_Guida.h"

#include <QDialog>

// The help window: a page title and its text, chosen by the window that
// opens it, and a link to the manual "Guida.pdf" in the program folder.
class TfrmGuida : public QDialog, private Ui::TfrmGuida {
public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    // Fills the title and the text from `page`.
    void setPage(HelpPage page);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

// What every help command does: a new help window owned by `owner`, showing
// `page`, modal, deleted when it closes.
void showHelpPage(QWidget* owner, HelpPage page);
