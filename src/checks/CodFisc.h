#pragma once

#include "ui_CodFisc.h"

#include <QDialog>

// Tells whether a tax code carries the right control character. It gives
// nothing back to the window that opened it: its verdict is its only output,
// and it closes after giving one.
class TfrmCodFisc : public QDialog, private Ui::TfrmCodFisc {
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);
    // The code to check, as the card holds it.
    void setCode(const QString& code) { txtCodFisc->setText(code); }

    void txtCodFiscTyping();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;
};
