/*
 * Runs the camera window: switching on makes a frame source whose frames are drawn into imgCamera,
 * capture copies the current frame into imgTarget, and export and import work on imgTarget. The
 * camera is stopped and released on switch-off, on import, on close and in the destructor.
 */
#include "members/WebCam.h"

#include "members/Camera.h"
#include "members/PhotoExport.h"
#include "shell/Commands.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/Text.h"

TfrmWebCam::TfrmWebCam(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {
        {btnAccendi, &TfrmWebCam::btnAccendiClick},
        {btnSpegni, &TfrmWebCam::btnSpegniClick},
        {btnCattura, &TfrmWebCam::btnCatturaClick},
        {btnSalvaFotogramma, &TfrmWebCam::btnSalvaFotogrammaClick},
        {btnImportaFoto, &TfrmWebCam::btnImportaFotoClick},
        {btnClose, &TfrmWebCam::btnCloseClick},
    });
}

TfrmWebCam::~TfrmWebCam()
{
    switchCameraOff();
}

void TfrmWebCam::btnAccendiClick()
{
    // A second switch-on while frames are coming in keeps the running source and starts no other.
    if (m_camera)
        return;
    std::unique_ptr<FrameSource> camera = makeFrameSource();
    // Only a source that started is kept; on failure it is dropped here and m_camera stays empty,
    // so the window still reads as switched off.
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
    // The camera goes off even when the mode word is not "euro_01"; the command then only stops
    // the camera and leaves the window open.
    if (trimBlanks(lblMemory->text()) != QLatin1String("euro_01"))
        return;
    if (m_import)
        m_import(imgTarget->bitmap());
    // The window is accepted even when no import callback was set.
    accept();
}

void TfrmWebCam::btnCloseClick()
{
    switchCameraOff();
    reject();
}
