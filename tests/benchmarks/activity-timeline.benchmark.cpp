// The activity timeline at the end of the statistics tab, with 1,000 entries (workouts, photos and
// submissions): the section opened in list view to its first rendered frame in the software renderer,
// beside a bare ListView of the same rows (the same row view over the same list model); and the grouping of
// 5,000 entries by local day that the calendar does on every new list, beside a std::map keyed by each
// timestamp's own local date. Reports the medians and their ratios.
//
//   build-release/bin/activity_timeline_benchmark      (a Release build gives the meaningful numbers)
#include "blocs/unified-timeline.state.h"
#include "components/pages/statistics-page/activity-timeline.rules.h"
#include "components/pages/statistics-page/unified-activity-timeline.view-model.h"
#include "first-frame.h"
#include "models/user.model.h"
#include "root/qml-registration.h"
#include "support/statistics-fixture.h"
#include "quick-benchmark.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimeZone>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace movara;
using namespace movara::test_support;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kWorkouts = 800;
constexpr int kPhotos = 200;
constexpr int kGrouped = 5000;
constexpr int kOpenings = 15;
constexpr int kGroupings = 51;

double groupingMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    StatisticsStateFixture fixture;
    // All within the default time frame of the tab, which is what the state loads.
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Chest"});
    for (int i = 0; i < kWorkouts; ++i)
        fixture.addWorkout("w" + std::to_string(i), kStatisticsNow - int64_t(i) * 50 * 60'000,
                           {statisticsEntry("e" + std::to_string(i), "p", 3)});
    std::vector<ProgressMedia> photos;
    for (int i = 0; i < kPhotos; ++i) {
        FileAttachment file;
        file.fileUrl = "file:///nonexistent/photo" + std::to_string(i) + ".jpg";
        ProgressMedia photo("me", file);
        photo.id = "ph" + std::to_string(i);
        photo.createdAt = kStatisticsNow - int64_t(i) * 3 * 3600'000 - 600'000;
        photos.push_back(photo);
    }
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    state->init();
    drainEvents();

    UnifiedTimelineState holder("me", {[&photos](const std::string &) { return QtFuture::makeReadyFuture(photos); },
                                       [](const std::string &) {
                                           return QtFuture::makeReadyFuture(std::vector<BaseExerciseWorkout>());
                                       }});
    statistics::UnifiedActivityTimelineViewModel::Services s;
    s.signedInUid = [] { return std::optional<std::string>("me"); };
    s.nowMs = [] { return kStatisticsNow; };
    s.timeZone = QTimeZone::systemTimeZone();
    s.cachedUser = [](const std::string &) { return std::optional<User>(); };
    s.timelineFor = [&holder](const std::string &) -> UnifiedTimelineState & { return holder; };
    s.defaultAvatarUrl = "qrc:/qt/qml/Movara/StatisticsPage/assets/default-avatar.svg";
    s.rows.nowMs = s.nowMs;
    s.rows.signedInUid = s.signedInUid;
    s.rows.photosForWorkout = [](const std::string &, const std::string &) { return std::vector<ProgressMedia>(); };
    statistics::UnifiedActivityTimelineViewModel timeline(state, s);
    drainEvents();

    std::vector<double> ours, direct;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.StatisticsPage
            Item {
                id: root
                required property var model
                UnifiedActivityTimeline { anchors.fill: parent; timeline: root.model }
            })",
                                        &timeline));
        direct.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.StatisticsPage
            Item {
                id: root
                required property var model
                ListView {
                    id: list
                    anchors.fill: parent
                    model: root.model.rows
                    delegate: TimelineRailRow {
                        x: 8
                        width: list.width - 24
                        rows: root.model.rows
                        avatarUrl: root.model.avatarUrl
                        contentWidth: width - 40
                    }
                }
            })",
                                          &timeline));
    }
    std::printf("timeline rows %d\n", timeline.rows()->count());
    std::printf("activity timeline (list view)   median %7.3f ms\n", median(ours));
    std::printf("bare ListView                   median %7.3f ms\n", median(direct));
    std::printf("ratio (timeline / bare, median opening): %.2f\n\n", median(ours) / median(direct));

    // Five entries a day on average, some days none, newest first as the timeline delivers them.
    std::vector<int64_t> timestamps;
    for (int i = 0; i < kGrouped; ++i)
        timestamps.push_back(kStatisticsNow - int64_t(i) * 4 * 3600'000 - int64_t(i % 7) * 600'000);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    std::vector<double> grouped, mapped;
    std::size_t days = 0, mapDays = 0;
    for (int i = 0; i < kGroupings; ++i) {
        grouped.push_back(groupingMs([&] { days = statistics::timeline::groupByLocalDay(timestamps, zone).size(); }));
        mapped.push_back(groupingMs([&] {
            std::map<QDate, std::vector<std::size_t>> byDay;
            for (std::size_t t = 0; t < timestamps.size(); ++t)
                byDay[QDateTime::fromMSecsSinceEpoch(timestamps[t], zone).date()].push_back(t);
            mapDays = byDay.size();
        }));
    }
    std::printf("days %zu (map %zu)\n", days, mapDays);
    std::printf("grouping by local day           median %7.3f ms\n", median(grouped));
    std::printf("std::map of each local date     median %7.3f ms\n", median(mapped));
    std::printf("ratio (grouping / map, median): %.2f\n", median(grouped) / median(mapped));
    return days == mapDays ? 0 : 1;
}
