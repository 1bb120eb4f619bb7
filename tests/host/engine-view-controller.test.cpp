#include "engine-view-controller.h"

#include "support/event-loop.h"
#include "support/solid-png.h"

#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using movara::test_support::solidPng;
using movara::test_support::waitUntil;

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QThread *imageReaderOf(QQmlEngine &engine)
{
    for (QThread *thread : engine.findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        if (thread->inherits("QQuickPixmapReader"))
            return thread;
    return nullptr;
}

} // namespace

// The engine's own ending of its image-loading thread races with that thread's exit (it wakes a dispatcher the
// thread may have deleted by then), so the controller ends the thread before the engine goes. Each round is a
// page that has loaded pictures in the background, as the App's pages do, closed with the view.
TEST(EngineViewController, TheImageReaderHasEndedBeforeTheEngineGoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeFile(folder.filePath("picture.png"), solidPng(16, 16, Qt::red)));
    ASSERT_TRUE(writeFile(folder.filePath("Page.qml"), R"(import QtQuick
Item {
    width: 200; height: 200
    Repeater {
        model: 4
        Image { objectName: "picture"; asynchronous: true; cache: false; source: "picture.png?" + index }
    }
})"));

    for (int round = 0; round < 3; ++round) {
        auto controller = std::make_unique<EngineViewController>();
        QQuickView *view = controller->view();
        view->setSource(QUrl::fromLocalFile(folder.filePath("Page.qml")));
        ASSERT_NE(view->rootObject(), nullptr) << round;
        QList<QQuickItem *> pictures;
        for (QQuickItem *item : qobject_cast<QQuickItem *>(view->rootObject())->childItems())
            if (item->objectName() == "picture")
                pictures << item;
        ASSERT_EQ(pictures.size(), 4) << round;
        ASSERT_TRUE(waitUntil([&] {
            for (QQuickItem *picture : pictures)
                if (picture->property("status").toInt() != 1) // Image.Ready
                    return false;
            return true;
        })) << round;

        QPointer<QThread> reader = imageReaderOf(*view->engine());
        ASSERT_TRUE(reader) << round;
        ASSERT_TRUE(reader->isRunning()) << round;
        // The engine's destroyed signal comes before it deletes its children, the reader among them.
        std::optional<bool> readerEndedFirst;
        QObject::connect(view->engine(), &QObject::destroyed, [&] { readerEndedFirst = reader && reader->isFinished(); });
        controller.reset();

        ASSERT_TRUE(readerEndedFirst.has_value()) << round;
        EXPECT_TRUE(*readerEndedFirst) << round;
        EXPECT_FALSE(reader) << "the engine deleted its reader, round " << round;
    }
}
