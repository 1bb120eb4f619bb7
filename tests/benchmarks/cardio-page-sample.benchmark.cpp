// One sample of the host's simulated bike taken by a running cardio session held by the workout holder (which
// stores the unfinished workout every ten samples) and shown by the cardio page (its view model with the
// tiles, interval card and chips, and the page's QML bound to it in a window): the wall time per sample
// over 300 samples at the start of the session and over 300 samples after an hour of them (3,600 stored),
// and the ratio of the two; then the page's share alone (the session's notification, without the sample's
// decoding and storing), at both points. The session's clock is virtual, one second a sample.
//
//   build-release/bin/cardio_page_sample_benchmark

#include "blocs/cardio-workout.player.h"
#include "blocs/ftms-device.service.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"
#include "components/pages/cardio-workout-page/player-cardio-session.h"

#include "quick-benchmark.h"
#include "shown-view.h"

#include "app/blocs/workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/fake-preferences.h"
#include "support/simulated-machine-central.h"
#include "support/virtual-shot-ticker.h"
#include "support/virtual-single-shots.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

constexpr int64_t kEpochMs = 1'767'000'000'000;
constexpr int kMeasured = 300;
constexpr int kHour = 3600;

CardioInterval minutes(int count, double level)
{
    CardioInterval interval;
    interval.endValue = 60 * count;
    interval.targetType = IntervalTargetType::resistance;
    interval.targetValue = level;
    return interval;
}

struct Session {
    test::FakeModelServices model;
    FakePreferences preferences;
    AppSettings settings{preferences};
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    VirtualSingleShots time;
    test::SimulatedMachineCentral central;
    FtmsDeviceService bike{central, time.singleShot(), [this] { return DateTime::localFromMs(now()); }};
    std::unique_ptr<WorkoutBloc> bloc;

    Session()
    {
        model.user = "rider";
        model.now = now();
        bloc = std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
            .makeCardioSession = [this](WorkoutBloc &holder, CardioType type,
                                        const std::optional<std::vector<CardioInterval>> &plan) -> std::unique_ptr<WorkoutSession> {
                return std::make_unique<CardioWorkoutPlayer>(holder, services(), type, plan, &bike);
            }});
        (void)bike.connectToDevice(central.device());
        drainEventChains();
        (void)bloc->startCardioWorkout(CardioType::indoorBike, std::vector<CardioInterval>{minutes(30, 4), minutes(30, 9)});
        drainEventChains();
    }

    int64_t now() const { return kEpochMs + time.nowMs(); }

    CardioWorkoutPlayer::Services services()
    {
        return CardioWorkoutPlayer::Services{
            .makeTicker = [this]() -> std::unique_ptr<ITickSource> { return std::make_unique<VirtualShotTicker>(time); },
            .singleShot = time.singleShot(),
            .nowMs = [this] { return now(); },
            .makeService = {},
            .saveIntervalHistory = {},
        };
    }

    CardioWorkoutPlayer *player() const { return qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession()); }

    /// A second of the ride: the clock moves on and the bike sends its sample.
    void second()
    {
        time.advance(1000ms);
        model.now = now();
        central.machine.sendSample();
        drainEventChains();
    }
};

double perSampleMs(Session &session, int samples)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < samples; ++i)
        session.second();
    return double(timer.nsecsElapsed()) / 1e6 / samples;
}

/// The page's share alone: the session's notification of a sample, as the page and its view follow it.
double perNotificationMs(Session &session, int samples)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < samples; ++i)
        emit session.player()->changed();
    return double(timer.nsecsElapsed()) / 1e6 / samples;
}

} // namespace

int main(int argc, char **argv)
{
    benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    Session session;
    if (!session.player()) {
        std::fprintf(stderr, "no cardio session is running\n");
        return 1;
    }
    CardioWorkoutPageViewModel::Services services;
    services.makeTicker = [&session]() -> std::unique_ptr<ITickSource> { return std::make_unique<VirtualShotTicker>(session.time); };
    CardioWorkoutPageViewModel page(std::move(services), std::make_unique<PlayerCardioSession>(*session.player(), &session.wearable));

    benchmarks::ShownView view(engine, R"(
        import QtQuick
        import Movara.CardioWorkoutPage
        CardioWorkoutPage { })", {{"model", QVariant::fromValue(&page)}}, QSize(800, 1000));
    view.window().grabWindow();

    const double atStart = perSampleMs(session, kMeasured);
    const double pageAtStart = perNotificationMs(session, kMeasured);
    while (int(session.player()->workout().dataPoints->size()) < kHour)
        session.second();
    const std::size_t stored = session.player()->workout().dataPoints->size();
    const double afterAnHour = perSampleMs(session, kMeasured);
    const double pageAfterAnHour = perNotificationMs(session, kMeasured);
    view.window().grabWindow();

    std::printf("samples stored: %zu at the hour, %zu at the end\n", stored, session.player()->workout().dataPoints->size());
    std::printf("sample:  at the start %8.4f ms   after an hour %8.4f ms   ratio %.2f\n", atStart, afterAnHour,
                afterAnHour / atStart);
    std::printf("page:    at the start %8.4f ms   after an hour %8.4f ms   ratio %.2f\n", pageAtStart, pageAfterAnHour,
                pageAfterAnHour / pageAtStart);
    return 0;
}
