#pragma once

#include "members/Camera.h"

#include <QImage>

#include <deque>
#include <memory>

// Cameras that deliver the pictures a test gives them, or no camera at all.
// The window owns each source it makes; the test keeps its side of it here,
// so that it can still look after the window has thrown the source away.
struct FakeCameras {
    struct Camera {
        FrameSource::Deliver deliver;
        bool running() const { return bool(deliver); }
        void emitFrame(const QImage& frame)
        {
            if (deliver)
                deliver(frame);
        }
    };

    class Source : public FrameSource {
    public:
        Source(Camera* camera, bool present) : m_camera(camera), m_present(present) {}
        ~Source() override { stop(); }
        bool start(Deliver deliver) override
        {
            if (!m_present)
                return false;
            m_camera->deliver = std::move(deliver);
            return true;
        }
        void stop() override { m_camera->deliver = nullptr; }

    private:
        Camera* m_camera;
        bool m_present;
    };

    bool present = true;
    std::deque<Camera> made;

    FakeCameras()
    {
        setFrameSourceFactory([this] {
            made.emplace_back();
            return std::make_unique<Source>(&made.back(), present);
        });
    }
    ~FakeCameras() { setFrameSourceFactory({}); }
};
