#include "members/Camera.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
FrameSourceFactory& factory()
{
    static FrameSourceFactory f;
    return f;
}

// Stands in for the camera when its module cannot be loaded: no camera.
class NoCamera : public FrameSource {
public:
    bool start(Deliver) override { return false; }
    void stop() override {}
};

using CreateCamera = FrameSource* (*)();

// The camera module beside the executable, loaded once, at the first use.
CreateCamera cameraModule()
{
    static const CreateCamera create = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/zefirano_camera"));
        return reinterpret_cast<CreateCamera>(module.resolve("zefiranoCreateCameraSource"));
    }();
    return create;
}
}

std::unique_ptr<FrameSource> makeFrameSource()
{
    if (factory())
        return factory()();
    if (CreateCamera create = cameraModule())
        return std::unique_ptr<FrameSource>(create());
    return std::make_unique<NoCamera>();
}

void setFrameSourceFactory(FrameSourceFactory f)
{
    factory() = std::move(f);
}
