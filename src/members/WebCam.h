#pragma once

#include "ui_WebCam.h"

#include <QDialog>

#include <functional>
#include <memory>

class FrameSource;

// Takes a photo with the camera; in mode "euro_01" the captured photo is
// handed to the member card that opened the window.
class TfrmWebCam : public QDialog, private Ui::TfrmWebCam {
public:
    explicit TfrmWebCam(QWidget* parent = nullptr);
    ~TfrmWebCam() override;

    void btnAccendiClick();
    void btnSpegniClick();
    void camCameraSampleBufferReady(const QImage& frame);
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();
    void btnCloseClick();

    // Where an imported photo goes; set by the caller before showing.
    // Opened from the member card: the imported photo goes to its card.
    void setOpenedFromMemberCard() { lblMemory->setText(QStringLiteral("euro_01")); }
    void setOnImport(std::function<void(const QImage&)> import) { m_import = std::move(import); }

    // Whether frames are coming in.
    bool cameraActive() const { return m_camera != nullptr; }

private:
    void switchCameraOff();

    // Made when the camera is switched on, so that creating the window
    // touches no camera.
    std::unique_ptr<FrameSource> m_camera;
    std::function<void(const QImage&)> m_import;
};

inline const QString kNoCameraMessage = QStringLiteral(
    "Attenzione: non è stata rilevata nessuna webcam collegata al computer.");
