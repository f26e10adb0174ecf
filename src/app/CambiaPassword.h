#pragma once

#include "ui_CambiaPassword.h"

#include <QWidget>

// Replaces the stored password after checking the old one.
class TfrmCambiaPassword : public QWidget, private Ui::TfrmCambiaPassword {
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fieldsChange();
};
