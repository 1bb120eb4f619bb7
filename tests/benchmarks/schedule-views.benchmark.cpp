// The schedule views with a year of days: the grid of a 52-week phase opened to its first rendered frame in
// the software renderer, beside a bare GridView of the same cells with the same colours and labels (over the
// same cell model); and the schedule calendar's month over two years of history (1,000 finished workouts of
// the schedule), beside a bare MonthGrid whose days carry the same colours. Reports the medians and their
// ratios.
//
//   build-release/bin/schedule_views_benchmark      (a Release build gives the meaningful numbers)
#include "blocs/program-page.state.h"
#include "components/pages/manage-schedule-page/schedule-calendar.view-model.h"
#include "components/pages/manage-schedule-page/schedule-phase-grid.view-model.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "first-frame.h"
#include "i18n/translations.generated.h"
#include "models/workout-thread.model.h"
#include "root/qml-registration.h"
#include "qml/support/quiet-program-page-services.h"
#include "support/event-loop.h"
#include "quick-benchmark.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>

#include <cstdio>
#include <vector>

using namespace movara;
using namespace movara::test_support;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kWeeks = 52;
constexpr int kWorkouts = 1000;
constexpr int kOpenings = 15;
constexpr int64_t kDayMs = 86'400'000;

Json yearOfDays()
{
    Json days = Json::array();
    for (int d = 0; d < kWeeks * 7; ++d)
        days.push_back(d % 7 == 2 || d % 7 == 6 ? Json::object() : Json{{"routineId", "r" + std::to_string(d % 5)}});
    return days;
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), DialogRoutes{});
    ProgramPageUi::Routes routes;
    routes.page = {[](const std::string &) {}, [](const std::vector<std::string> &) {}, [] {}};
    routes.closePage = [](const SchedulePtr &) {};
    routes.pickRoutine = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>()); };
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    // Started today, so that no day has passed unrecorded; the two years of history widen the calendar's range.
    const Json schedule = {{"id", "s1"},
                           {"uid", "me"},
                           {"isStarted", true},
                           {"startedAt", now},
                           {"phases", {{{"id", "a"}, {"schedule", yearOfDays()}}, {{"id", "b"}, {"schedule", yearOfDays()}}}},
                           {"templatePhases", {{{"id", "t"}, {"schedule", yearOfDays()}}}}};
    ProgramPageState::Options options;
    options.originalSchedule = SequentialSchedule::fromJson(schedule);
    ProgramPageState state(quietProgramPageServices(std::make_shared<ProgramPageUi>(dialogs, nullptr, routes),
                                                    [](const std::string &) {}),
                           std::move(options));
    drainEvents();

    ScheduleViewViewModel::Services viewServices;
    viewServices.nowMs = [now] { return now; };
    ScheduleViewViewModel view(state, viewServices);
    SchedulePhaseGridViewModel *grid = view.grid(0);

    std::vector<double> ours, direct;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.ManageSchedulePage
            Item {
                id: root
                required property var model
                SchedulePhaseGridView { width: 700; model: root.model }
            })",
                                        grid, {1280, 800}));
        direct.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.Shared
            Item {
                id: root
                required property var model
                GridView {
                    id: bare
                    width: 700
                    height: Math.ceil(count / 7) * cellHeight
                    interactive: false
                    cellWidth: width / 7
                    cellHeight: cellWidth
                    model: root.model
                    delegate: Item {
                        required property string color
                        required property string label
                        width: bare.cellWidth
                        height: bare.cellHeight
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: 8
                            color: Theme[parent.color]
                            Text { anchors.centerIn: parent; text: parent.parent.label; color: Theme.colorForBackground(parent.color) }
                        }
                    }
                }
            })",
                                          grid, {1280, 800}));
    }
    std::printf("phase grid cells %d\n", grid->rowCount());
    std::printf("phase grid (52 weeks)           median %7.3f ms\n", median(ours));
    std::printf("bare GridView                   median %7.3f ms\n", median(direct));
    std::printf("ratio (grid / bare, median opening): %.2f\n\n", median(ours) / median(direct));

    std::vector<WorkoutThread> history;
    for (int i = 0; i < kWorkouts; ++i) {
        WorkoutThread thread;
        thread.id = "t" + std::to_string(i);
        Workout workout = Workout::fromJson({{"id", thread.id}, {"name", "Workout"}});
        workout.finishedAt = now - int64_t(i) * 730 * kDayMs / kWorkouts;
        workout.programId = i % 10 == 0 ? "other" : "s1";
        thread.workout = workout;
        history.push_back(thread);
    }
    ScheduleCalendarViewModel::Services calendarServices;
    calendarServices.nowMs = [now] { return now; };
    calendarServices.timeZone = QTimeZone::systemTimeZone();
    calendarServices.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    calendarServices.fetchWorkoutThreadUntilTimestamp = [&history](int64_t) { return QtFuture::makeReadyFuture(history); };
    ScheduleCalendarViewModel calendar(state, calendarServices);
    drainEvents();

    std::vector<double> month, bareMonth;
    for (int i = 0; i < kOpenings; ++i) {
        month.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.ManageSchedulePage
            Item {
                id: root
                required property var model
                ScheduleCalendar { width: 560; model: root.model; host: null }
            })",
                                         &calendar, {1280, 800}));
        bareMonth.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import QtQuick.Controls
            import Movara.Shared
            Item {
                id: root
                required property var model
                Column {
                    width: 560
                    DayOfWeekRow { width: parent.width }
                    MonthGrid {
                        id: bare
                        width: parent.width
                        height: 6 * width / 7
                        year: root.model.year
                        month: root.model.month
                        delegate: Rectangle {
                            required property var model
                            readonly property var look: root.model.cell(model.year, model.month + 1, model.day,
                                                                        bare.year, bare.month + 1, root.model.revision)
                            implicitWidth: bare.width / 7
                            implicitHeight: implicitWidth
                            radius: 8
                            color: Theme[look.color]
                            Text { anchors.centerIn: parent; text: parent.look.label }
                        }
                    }
                }
            })",
                                             &calendar, {1280, 800}));
    }
    std::printf("calendar months %d\n", calendar.monthCount());
    std::printf("schedule calendar (one month)   median %7.3f ms\n", median(month));
    std::printf("bare MonthGrid                  median %7.3f ms\n", median(bareMonth));
    std::printf("ratio (calendar / bare, median opening): %.2f\n", median(month) / median(bareMonth));
    return 0;
}
