#include "members/WebCam.h"

#include "members/Camera.h"
#include "members/PhotoExport.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/Text.h"

TfrmWebCam::TfrmWebCam(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connect(btnAccendi, &QPushButton::clicked, this, &TfrmWebCam::btnAccendiClick);
    connect(btnSpegni, &QPushButton::clicked, this, &TfrmWebCam::btnSpegniClick);
    connect(btnCattura, &QPushButton::clicked, this, &TfrmWebCam::btnCatturaClick);
    connect(btnSalvaFotogramma, &QPushButton::clicked, this, &TfrmWebCam::btnSalvaFotogrammaClick);
    connect(btnImportaFoto, &QPushButton::clicked, this, &TfrmWebCam::btnImportaFotoClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmWebCam::btnCloseClick);
}

TfrmWebCam::~TfrmWebCam()
{
    switchCameraOff();
}

void TfrmWebCam::btnAccendiClick()
{
    if (m_camera)
        return;
    std::unique_ptr<FrameSource> camera = makeFrameSource();
    if (!camera->start([this](const QImage& frame) { camCameraSampleBufferReady(frame); })) {
        showWarning(kNoCameraMessage);
        return;
    }
    m_camera = std::move(camera);
}

void TfrmWebCam::btnSpegniClick()
{
    switchCameraOff();
}

void TfrmWebCam::switchCameraOff()
{
    if (!m_camera)
        return;
    m_camera->stop();
    m_camera.reset();
}

void TfrmWebCam::camCameraSampleBufferReady(const QImage& frame)
{
    imgCamera->setBitmap(frame);
}

void TfrmWebCam::btnCatturaClick()
{
    imgTarget->setBitmap(imgCamera->bitmap());
}

void TfrmWebCam::btnSalvaFotogrammaClick()
{
    exportPicture(this, imgTarget->bitmap());
}

void TfrmWebCam::btnImportaFotoClick()
{
    switchCameraOff();
    if (trimBlanks(lblMemory->text()) != QLatin1String("euro_01"))
        return;
    if (m_import)
        m_import(imgTarget->bitmap());
    accept();
}

void TfrmWebCam::btnCloseClick()
{
    switchCameraOff();
    reject();
}
