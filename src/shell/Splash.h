#pragma once

#include "ui_Splash.h"

#include <QDialog>

// The maker's window: the maker's picture and web site, a link that opens the
// browser. The caller writes the web address into lnkWeb before showing it.
class TfrmSplash : public QDialog, public Ui::TfrmSplash {
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};
