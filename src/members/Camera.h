#pragma once

#include <QImage>

#include <functional>
#include <memory>

// A source of camera frames for the webcam window. The real one is the
// system's default camera; tests put in a source that emits given pictures.
class FrameSource {
public:
    using Deliver = std::function<void(const QImage&)>;

    virtual ~FrameSource() = default;

    // Starts delivering frames to `deliver`, always on the user-interface
    // thread. False when the machine has no camera.
    virtual bool start(Deliver deliver) = 0;
    // Stops delivering; harmless when not started.
    virtual void stop() = 0;
};

// A new source: the real camera unless a test has put in its own.
std::unique_ptr<FrameSource> makeFrameSource();

using FrameSourceFactory = std::function<std::unique_ptr<FrameSource>()>;
void setFrameSourceFactory(FrameSourceFactory factory);  // empty: the real camera again
