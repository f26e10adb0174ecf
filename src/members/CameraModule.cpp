#include "members/Camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

// The system's default camera, through Qt Multimedia. It lives in a module of
// its own, loaded when the webcam window first needs frames, so that starting
// the program loads no camera, sound or codec library, and a machine without
// them still runs the program.

namespace {
class CameraFrameSource : public FrameSource {
public:
    ~CameraFrameSource() override { stop(); }

    bool start(Deliver deliver) override
    {
        if (m_camera)
            return true;
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return false;
        m_camera = std::make_unique<QCamera>(device);
        m_session.setCamera(m_camera.get());
        m_session.setVideoSink(&m_sink);
        // The sink may report frames on the camera's own thread. The context
        // object lives on the user-interface thread, so the frame crosses over
        // and is turned into a picture there; the widgets never see another
        // thread.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context,
                         [deliver = std::move(deliver)](const QVideoFrame& frame) {
                             const QImage picture = frame.toImage();
                             if (!picture.isNull())
                                 deliver(picture);
                         });
        m_camera->start();
        return true;
    }

    void stop() override
    {
        if (!m_camera)
            return;
        QObject::disconnect(&m_sink, nullptr, &m_context, nullptr);
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }

private:
    QObject m_context;
    // The sink outlives the session that feeds it.
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
};
}

extern "C" Q_DECL_EXPORT FrameSource* zefiranoCreateCameraSource()
{
    return new CameraFrameSource();
}
