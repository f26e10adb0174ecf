#pragma once

#include "ui_Password.h"

#include <QWidget>

// The login window, the program's main window.
class TfrmPassword : public QWidget, private Ui::TfrmPassword {
public:
    // Back to the login with an empty password field that has the focus.
    void clearPassword()
    {
        txtPassword->clear();
        txtPassword->setFocus(Qt::OtherFocusReason);
    }
    explicit TfrmPassword(QWidget* parent = nullptr);

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void txtPasswordChange();
};
