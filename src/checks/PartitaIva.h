#pragma once

#include "ui_PartitaIva.h"

#include <QDialog>

// Tells whether a VAT number carries the right check digit and, when it
// does, which office issued it. It gives nothing back to the window that
// opened it, and closes after giving its verdict.
class TfrmPartitaIva : public QDialog, private Ui::TfrmPartitaIva {
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
    // The code to check, as the card holds it.
    void setCode(const QString& code) { txtPartitaIva->setText(code); }

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;
};
