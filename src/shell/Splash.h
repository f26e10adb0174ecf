#pragma once

#include "ui_Splash.h"

#include <QDialog>

// The maker's window: the maker's picture and web site, a link that opens the
// browser. The caller gives the web
// address through setAddress before showing it.
class TfrmSplash : public QDialog, private Ui::TfrmSplash {
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    // The address the link shows and opens.
    void setAddress(const QString& address);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};
