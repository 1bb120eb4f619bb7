#include "machine-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <optional>

namespace movara::test_support {

QString squatRecordingPath()
{
    return QStringLiteral(MOVARA_SOURCE_DIR) + "/tools/ml-rep-models/recordings/squats-10.json";
}

bool chooseSimulatedMachineAndReplayCamera(const FreshInstall &install)
{
    return install.writeSettings("[developer]\nfitnessMachine=simulated-bike\ncardioSessions=true\ncameraSource="
                                 + squatRecordingPath().toUtf8() + "\n");
}

host::BackendHost &roadBackEnd()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Movara"));
    QGuiApplication::setApplicationName(QStringLiteral("Movara"));
    return host::BackendHost::instance();
}

QString cardioTileValue(RoadDriver &app, const QString &label)
{
    for (int i = 0; i < 8; ++i)
        if (QQuickItem *tile = app.find("metricTile" + QString::number(i)); tile && tile->property("label").toString() == label)
            return tile->property("value").toString();
    return {};
}

std::vector<backend::Json> finishedWorkouts()
{
    auto &backend = host::BackendHost::instance();
    std::optional<std::vector<backend::Json>> found;
    backend.run<std::vector<backend::Json>>(
        [&backend] {
            const std::string uid = backend.callerUid();
            backend::DocumentQuery query{.collection = "WorkoutThreads"};
            query.filters.push_back({"creatorUid", "==", uid});
            std::vector<backend::Json> workouts;
            for (const auto &thread : backend.documents().query(uid, query))
                workouts.push_back(thread.data.value("workout", backend::Json::object()));
            return workouts;
        },
        [&found](std::vector<backend::Json> done) { found = std::move(done); },
        [&found](const backend::BackendError &) { found = std::vector<backend::Json>{}; });
    waitUntil([&found] { return found.has_value(); });
    return found.value_or(std::vector<backend::Json>{});
}

int samplesBefore(const backend::Json &workout, const QDateTime &moment)
{
    int before = 0;
    for (const backend::Json &sample : workout.value("dataPoints", backend::Json::array())) {
        const QDateTime taken = QDateTime::fromString(QString::fromStdString(sample.value("timestamp", "")), Qt::ISODateWithMs);
        if (taken.isValid() && taken < moment)
            ++before;
    }
    return before;
}

bool showPlayerControls(RoadDriver &app)
{
    if (!app.waitFor("toggleArea", {}, 30000))
        return false;
    // Not shown or disabled: hidden or hiding. Enabled but not yet opaque: already coming back, and a tap would
    // hide them.
    QQuickItem *overlay = app.find("controlsOverlay");
    if (!overlay || !overlay->isEnabled())
        app.clickNow(app.find("toggleArea"));
    return app.waitUntil([&app] {
        QQuickItem *shown = app.find("controlsOverlay");
        return shown && shown->isEnabled() && shown->opacity() == 1;
    }, 5000);
}

bool clickPlayerControl(RoadDriver &app, const QString &name, const std::function<bool()> &took)
{
    if (!showPlayerControls(app))
        return false;
    QQuickItem *control = app.find(name);
    if (!control)
        return false;
    app.clickNow(control);
    return app.waitUntil(took, 5000);
}

bool closeMetricSheet(RoadDriver &app)
{
    return app.clickNamed("closeMetricSheet") && app.waitUntil([&] { return app.find("sheetTitle") == nullptr; });
}

bool videoTimeMoves(RoadDriver &app)
{
    QQuickItem *remaining = app.waitFor("remainingTime");
    if (!remaining)
        return false;
    const QString shown = remaining->property("text").toString();
    return app.waitUntil([&] { return remaining->property("text").toString() != shown; }, 15000);
}

int playerPositionSeconds(RoadDriver &app)
{
    QQuickItem *page = app.find("followAlongVideoPlayerPage");
    QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
    return model ? model->property("positionSeconds").toInt() : -1;
}

} // namespace movara::test_support
