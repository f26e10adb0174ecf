#include "members/Camera.h"

#include <QLibrary>
#include <QtTest>

#include <memory>

// The camera lives in a module loaded at its first use; the program itself
// links no camera library.
class TestCameraModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moduleGivesACameraSource()
    {
        QLibrary module(QStringLiteral(CAMERA_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        using CreateCamera = FrameSource* (*)();
        auto create = reinterpret_cast<CreateCamera>(module.resolve("zefiranoCreateCameraSource"));
        QVERIFY(create);
        std::unique_ptr<FrameSource> camera(create());
        QVERIFY(camera);
        // This machine has no camera: starting fails cleanly, stopping is harmless.
        int frames = 0;
        const bool started = camera->start([&frames](const QImage&) { ++frames; });
        camera->stop();
        QCOMPARE(frames, 0);
        Q_UNUSED(started);
    }

    void withoutTheModuleThereIsNoCamera()
    {
        // The test runs from its own folder, where no camera module lies.
        std::unique_ptr<FrameSource> camera = makeFrameSource();
        QVERIFY(camera);
        QVERIFY(!camera->start([](const QImage&) {}));
    }
};

QTEST_MAIN(TestCameraModule)
#include "tst_camera_module.moc"
