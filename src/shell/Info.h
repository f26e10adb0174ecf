#pragma once

#include "ui_Info.h"

#include <QDialog>

// The information window: what the program is, and the maker's e-mail
// address as a link that starts a new message. The caller writes the
// address into lnkWeb before showing the window.
class TfrmInfo : public QDialog, public Ui::TfrmInfo {
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};
