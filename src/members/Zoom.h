#pragma once

#include "ui_Zoom.h"

#include <QDialog>

// The card's photo on the whole screen; a click closes it.
class TfrmZoom : public QDialog, private Ui::TfrmZoom {
public:
    explicit TfrmZoom(QWidget* parent = nullptr);
    // The card's photo, to show at full size.
    void setPhoto(const QImage& photo) { imgFoto->setBitmap(photo); }

    void imgFotoClick();
    void panContainerClick();

protected:
    void showEvent(QShowEvent* event) override;
};
