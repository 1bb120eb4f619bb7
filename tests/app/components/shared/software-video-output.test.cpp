#include "components/shared/media/software-video-output.item.h"

#include "root/qml-registration.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

using test_support::waitUntil;
/// A clip's first frame may take a while on a loaded machine.
constexpr int kFrameWaitMs = 15000;

/// A clip the build makes for a catalogue exercise: the back squat's figures lit in turn under its name.
QString catalogueClip()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media/catalogue-clip-barbell-back-squat.mp4");
}

// The tests render in software, as the walks and the screenshots do; there a VideoOutput stays empty, and the
// App's video item shows the player's frames itself.
TEST(SoftwareVideoOutput, ThePlainPreviewShowsTheFramesOfACatalogueClipInTheSoftwareRenderer)
{
    ASSERT_TRUE(QFile::exists(catalogueClip())) << catalogueClip().toStdString();
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Movara.Shared
VideoItemNativeSimple { width: 320; height: 180 }
)",
                      QUrl(QStringLiteral("qrc:/software-video-output-scene.qml")));
    QQuickWindow window;
    window.resize(320, 180);
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"url", QUrl::fromLocalFile(catalogueClip()).toString()}}));
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto *video = qobject_cast<QQuickItem *>(made.get());
    video->setParentItem(window.contentItem());
    window.show();

    SoftwareVideoOutput *output = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (output = video->findChild<SoftwareVideoOutput *>("softwareVideoOutput")) != nullptr; }, kFrameWaitMs));
    ASSERT_TRUE(output->isNeeded()) << "the tests render with the software scene graph";
    ASSERT_TRUE(waitUntil([&] { return output->showsFrame(); }, kFrameWaitMs)) << "no frame of the clip arrived";
    EXPECT_TRUE(waitUntil([&] { return output->isVisible(); }, kFrameWaitMs)) << "the player shows once it has loaded";
    QQuickItem *sceneGraphOutput = video->findChild<QQuickItem *>("videoOutput");
    ASSERT_TRUE(sceneGraphOutput);
    EXPECT_FALSE(sceneGraphOutput->isVisible()) << "the output the software renderer leaves empty is hidden";
    const QImage frame = output->frame();
    EXPECT_EQ(frame.size(), QSize(640, 360));
    // The clip's ground is the theme's dark blue, not an empty (black or transparent) frame.
    const QColor ground = frame.pixelColor(20, 20);
    EXPECT_GT(ground.blue(), ground.red()) << ground.name().toStdString();
    EXPECT_GT(ground.lightness(), 5);
}

} // namespace
} // namespace movara
