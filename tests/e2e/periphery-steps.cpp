#include "periphery-steps.h"

#include "backend/ai/ai-endpoint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace movara::test_support {

bool chooseAiPeer(const FreshInstall &install, const std::string &baseUrl)
{
    backend::ai::AiEndpoint endpoint;
    endpoint.baseUrl = baseUrl;
    endpoint.models = {{"geminiFlash", "vision-model"}};
    try {
        backend::ai::writeAiEndpoint(install.filePath("config/Movara/Movara").toStdString(), endpoint);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool chooseSimulatedSensorTrace(const FreshInstall &install, const QString &trace)
{
    if (trace.isEmpty())
        return false;
    QDir().mkpath(install.filePath("config/Movara/Movara"));
    QFile preferences(install.filePath("config/Movara/Movara/preferences.json"));
    if (!preferences.open(QIODevice::WriteOnly))
        return false;
    preferences.write(R"({"PLAY_GET_READY": false})");
    preferences.close();
    return install.writeSettings("[developer]\ndistanceSensorTrace=" + trace.toUtf8() + "\n");
}

QQuickItem *onPeripheryPage(RoadDriver &app, const QString &page, const QString &name, int timeoutMs)
{
    QQuickItem *found = nullptr;
    app.waitUntil([&] {
        QQuickItem *pageItem = app.find(page);
        const QList<QQuickItem *> items = pageItem ? app.findAll(name, pageItem) : QList<QQuickItem *>{};
        found = items.isEmpty() ? nullptr : items.first();
        return found != nullptr;
    }, timeoutMs);
    return found;
}

int sensorPageReps(RoadDriver &app)
{
    QQuickItem *line = onPeripheryPage(app, kPulldownPage, "currentSetStatus", 0);
    if (!line)
        return -1;
    for (const char *count : {"liveReps", "repsField"})
        for (QQuickItem *shown : app.findAll(QString::fromLatin1(count), line)) {
            bool isNumber = false;
            const QString text = shown->property("text").toString().isEmpty() ? shown->property("fieldText").toString()
                                                                              : shown->property("text").toString();
            const int reps = text.toInt(&isNumber);
            if (isNumber)
                return reps;
        }
    return -1;
}

QQuickItem *swipeToSetNote(RoadDriver &app, const QString &page)
{
    QQuickItem *rowBody = onPeripheryPage(app, page, "setRowBody");
    if (!rowBody)
        return nullptr;
    scrollIntoView(app, rowBody);
    if (!app.waitStill(rowBody))
        return nullptr;
    const double y = rowBody->height() / 2;
    app.drag(rowBody, {rowBody->width() * 0.6, y}, rowBody->mapToScene({rowBody->width() * 0.1, y}));
    // Every row has its actions behind it: the ones of the row swiped.
    return app.findAll("setNote", rowBody->parentItem()->parentItem()).value(0);
}

QObject *setVideoPlayer(RoadDriver &app)
{
    QQuickItem *video = onPeripheryPage(app, "exerciseSetNotePage", "setVideoPlayer", 0);
    return video ? video->property("player").value<QObject *>() : nullptr;
}

qint64 playSetVideo(RoadDriver &app)
{
    QObject *player = nullptr;
    if (!app.waitUntil([&] { return (player = setVideoPlayer(app)) && player->property("duration").toLongLong() > 0; }, 20000))
        return 0;
    if (player->property("playbackState").toInt() != 1 && !app.click(onPeripheryPage(app, "exerciseSetNotePage", "playPause")))
        return 0;
    // Playing, past its first frame.
    if (!app.waitUntil([&] { return player->property("position").toLongLong() > 0; }, 10000))
        return 0;
    return player->property("duration").toLongLong();
}

bool playsStreamedSetVideo(RoadDriver &app)
{
    QObject *player = nullptr;
    if (!app.waitUntil([&] { return (player = setVideoPlayer(app)) != nullptr; }, 20000))
        return false;
    if (player->property("playbackState").toInt() != 1 && !app.click(onPeripheryPage(app, "exerciseSetNotePage", "playPause")))
        return false;
    return app.waitUntil([player] { return player->property("position").toLongLong() > 0; }, 20000);
}

bool finishSavingRecordings(RoadDriver &app)
{
    if (!app.clickNamed("overviewFinish"))
        return false;
    QQuickItem *saveRecordings = app.waitFor("saveVideoRecordings");
    if (!saveRecordings || !saveRecordings->isVisible())
        return false;
    if (!saveRecordings->property("checked").toBool() && !app.click(saveRecordings))
        return false;
    return app.waitUntil([saveRecordings] { return saveRecordings->property("checked").toBool(); })
           && app.clickNamed("dialogButton_Finish", {}, 20000) && app.waitFor("workoutLogPage", {}, 30000);
}

QQuickItem *loggedSetCamera(RoadDriver &app, const QString &exerciseName)
{
    const auto entry = [&app, &exerciseName]() -> QQuickItem * {
        for (QQuickItem *name : app.findAll("exerciseName", app.find("summaryList")))
            if (name->property("text").toString() == exerciseName)
                return name;
        return nullptr;
    };
    QQuickItem *camera = nullptr;
    app.waitUntil([&] {
        if ((camera = onPeripheryPage(app, "workoutLogPage", "cameraIcon", 0)))
            return true;
        if (QQuickItem *shown = entry(); shown && app.findAll("setIndexLabel", app.find("summaryList")).isEmpty())
            app.click(shown);
        return false;
    }, 30000);
    return camera;
}

bool clickLoggedSetCamera(RoadDriver &app, const QString &exerciseName)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        // The click is sent only to a camera that stayed; one that went was never clicked.
        if (QQuickItem *camera = loggedSetCamera(app, exerciseName); !camera || app.click(camera))
            return camera != nullptr;
    }
    return false;
}

bool chooseSetNoteMenuEntry(RoadDriver &app, const QString &value)
{
    return app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteMenuButton")) && app.clickNamed("menu_" + value);
}

QQuickItem *trimToSecondHalf(RoadDriver &app)
{
    if (!chooseSetNoteMenuEntry(app, "trim_video"))
        return nullptr;
    QQuickItem *startHandle = app.waitFor("videoEditStartHandle", {}, 30000);
    if (!startHandle || !app.waitUntil([&app] { return !app.findAll("videoEditThumbnails").isEmpty(); })
        || !app.waitStill(startHandle))
        return nullptr;
    QQuickItem *bar = startHandle->parentItem();
    app.drag(startHandle, {startHandle->width() / 2, startHandle->height() / 2},
             bar->mapToScene({bar->width() * 0.5, bar->height() / 2}));
    return app.waitFor("videoEditDone");
}

} // namespace movara::test_support
