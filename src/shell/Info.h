#pragma once

#include "ui_Info.h"

#include <QDialog>

// The information window: what the program is, and the maker's e-mail
// address as a link that starts a new message. The caller gives the
// address through setAddress before showing the window.
class TfrmInfo : public QDialog, private Ui::TfrmInfo {
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    // The address the link shows and opens.
    void setAddress(const QString& address);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};
