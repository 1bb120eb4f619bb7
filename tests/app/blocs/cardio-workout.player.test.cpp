#include "blocs/cardio-workout.player.h"

#include "blocs/ftms-device.service.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"
#include "components/pages/cardio-workout-page/player-cardio-session.h"

#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/fake-ble-central.h"
#include "support/fake-model-services.h"
#include "support/fake-preferences.h"
#include "support/log-capture.h"
#include "support/simulated-machine-central.h"
#include "support/virtual-shot-ticker.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;
using movara::test::FakeBleCentral;
using movara::test::SimulatedMachineCentral;

namespace {

constexpr int64_t kCardioEpochMs = 1'767'000'000'000;
const std::string kCardioControlPoint(ftms::kControlPointUuid);
const std::string kCardioBikeData(ftms::kIndoorBikeDataUuid);
const std::string kCardioFeature(ftms::kFeatureUuid);
const BleDevice kScriptedBike{"AA:02", "Trainer"};

CardioInterval cardioStep(IntervalEndType end, double endValue, std::optional<IntervalTargetType> target = std::nullopt,
                          double targetValue = 0)
{
    CardioInterval step;
    step.endType = end;
    step.endValue = endValue;
    step.targetType = target;
    if (target)
        step.targetValue = targetValue;
    return step;
}

/// Indoor Bike Data with speed (30 km/h), total distance and power.
IBluetoothCentral::Bytes cardioBikeData(int watts, int metres)
{
    return {0x50, 0x00, 0xB8, 0x0B, uint8_t(metres), uint8_t(metres >> 8), uint8_t(metres >> 16), uint8_t(watts),
            uint8_t(watts >> 8)};
}

/// The session with its hooks in reach, as the session base calls them.
class ReachableCardioPlayer : public CardioWorkoutPlayer {
public:
    using CardioWorkoutPlayer::CardioWorkoutPlayer;
    using CardioWorkoutPlayer::onAfterFinish;
    using CardioWorkoutPlayer::onBeforeFinish;
};

/// A cardio session on virtual time: one clock for its ticks, its waits, the machine's and the records'.
class CardioSessionTest : public ::testing::Test {
protected:
    test::FakeModelServices model;
    FakePreferences preferences;
    AppSettings settings{preferences};
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    std::unique_ptr<WorkoutBloc> bloc = makeBloc();
    VirtualSingleShots time;
    LogCapture logs;
    struct SavedPlan {
        std::string uid;
        CardioType type;
        std::size_t steps;
    };
    std::vector<SavedPlan> savedPlans;
    std::optional<std::string> saveFailure;

    void SetUp() override { model.now = now(); }

    int64_t now() const { return kCardioEpochMs + time.nowMs(); }

    std::unique_ptr<WorkoutBloc> makeBloc()
    {
        return std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
            .makeCardioSession = [this](WorkoutBloc &holder, CardioType type,
                                        const std::optional<std::vector<CardioInterval>> &plan) -> std::unique_ptr<WorkoutSession> {
                return std::make_unique<CardioWorkoutPlayer>(holder, services(), type, plan, heldMachine);
            },
            .restoreCardioSession = [this](WorkoutBloc &holder, const Workout &stored) -> std::unique_ptr<WorkoutSession> {
                return CardioWorkoutPlayer::fromWorkout(holder, services(), stored);
            }});
    }

    CardioWorkoutPlayer::Services services()
    {
        return CardioWorkoutPlayer::Services{
            .makeTicker = [this]() -> std::unique_ptr<ITickSource> { return std::make_unique<VirtualShotTicker>(time); },
            .singleShot = time.singleShot(),
            .nowMs = [this] { return now(); },
            .makeService = {},
            .saveIntervalHistory = [this](const std::string &uid, CardioType type, const std::vector<CardioInterval> &plan) {
                savedPlans.push_back({uid, type, plan.size()});
                if (saveFailure)
                    return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error(*saveFailure)));
                return QtFuture::makeReadyFuture();
            },
        };
    }

    std::unique_ptr<ReachableCardioPlayer> startSession(std::vector<CardioInterval> plan, FtmsDeviceService *machine)
    {
        auto player = std::make_unique<ReachableCardioPlayer>(*bloc, services(), CardioType::indoorBike, plan, machine);
        drainEventChains();
        return player;
    }

    /// Moves virtual time on in steps of 100 ms, letting every continuation run at each step.
    void run(std::chrono::milliseconds span)
    {
        for (auto done = 0ms; done < span; done += 100ms) {
            time.advance(100ms);
            model.now = now();
            drainEventChains();
        }
    }

    FtmsDeviceService *heldMachine = nullptr;
};

// Intervals, with a bike whose samples the test writes byte by byte.

class CardioIntervalsTest : public CardioSessionTest {
protected:
    FakeBleCentral central;
    FtmsDeviceService bike{central, time.singleShot(), [this] { return DateTime::localFromMs(now()); }};

    void connectBike(std::vector<std::string> characteristics = {kCardioFeature, kCardioBikeData, kCardioControlPoint})
    {
        central.offer(std::move(characteristics));
        central.readable[kCardioFeature] = {0x06, 0x44, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00};
        auto connected = bike.connectToDevice(kScriptedBike);
        drainEventChains();
        ASSERT_TRUE(connected.isFinished());
        if (bike.hasControlPoint())
            central.notifyValue(kScriptedBike.remoteId, kCardioControlPoint, {0x80, 0x00, 0x01});
        central.calls.clear();
    }

    void sendSample(int watts, int metres)
    {
        model.now = now();
        central.notifyValue(kScriptedBike.remoteId, kCardioBikeData, cardioBikeData(watts, metres));
        drainEventChains();
    }
};

struct CardioIntervalCase {
    const char *name;
    std::vector<CardioInterval> plan;
    /// The sample half-way through second k (1-based), none for no sample: {watts, total metres}.
    std::function<std::optional<std::pair<int, int>>(int)> sampleAt;
    std::size_t watched;
    /// The whole second at which the watched interval ends, within these bounds; 0 and 0 for never.
    int earliest;
    int latest;
    int seconds;
};

class CardioIntervalEnds : public CardioIntervalsTest, public ::testing::WithParamInterface<CardioIntervalCase> {};

TEST_P(CardioIntervalEnds, EndsOnTheFirstWholeSecondItsAmountIsReached)
{
    const CardioIntervalCase &c = GetParam();
    connectBike();
    auto session = startSession(c.plan, &bike);
    int endedAt = 0;
    for (int second = 1; second <= c.seconds && !endedAt; ++second) {
        run(500ms);
        if (const auto sample = c.sampleAt(second))
            sendSample(sample->first, sample->second);
        run(500ms);
        const auto index = session->workout().currentIntervalIndex;
        if (!index || *index > int64_t(c.watched))
            endedAt = second;
    }
    if (c.earliest == 0) {
        EXPECT_EQ(endedAt, 0) << "never ends";
        EXPECT_EQ(session->workout().currentIntervalIndex, int64_t(c.watched));
        return;
    }
    EXPECT_GE(endedAt, c.earliest);
    EXPECT_LE(endedAt, c.latest);
}

INSTANTIATE_TEST_SUITE_P(
    , CardioIntervalEnds,
    ::testing::Values(
        CardioIntervalCase{"SixtySeconds", {cardioStep(IntervalEndType::time, 60), cardioStep(IntervalEndType::time, 60)},
                     [](int) { return std::nullopt; }, 0, 60, 60, 70},
        // 100 m a second: the distance interval begins at 1.2 km after twelve seconds and ends at 1.7 km.
        CardioIntervalCase{"FiveHundredMetresFromOnePointTwoKilometres",
                     {cardioStep(IntervalEndType::time, 12), cardioStep(IntervalEndType::distance, 500)},
                     [](int k) { return std::optional<std::pair<int, int>>({150, 100 * k}); }, 1, 17, 17, 30},
        // 200 W is 0.2 kJ a second, counted from the second sample on.
        CardioIntervalCase{"TenKilojoulesAtTwoHundredWatts",
                     {cardioStep(IntervalEndType::work, 10), cardioStep(IntervalEndType::time, 60)},
                     [](int) { return std::optional<std::pair<int, int>>({200, 0}); }, 0, 50, 52, 70},
        CardioIntervalCase{"WorkWithoutSamples", {cardioStep(IntervalEndType::work, 10), cardioStep(IntervalEndType::time, 60)},
                     [](int) { return std::nullopt; }, 0, 0, 0, 120},
        CardioIntervalCase{"ZeroEndValue", {cardioStep(IntervalEndType::time, 0), cardioStep(IntervalEndType::time, 30)},
                     [](int) { return std::nullopt; }, 0, 1, 1, 5}),
    [](const ::testing::TestParamInfo<CardioIntervalCase> &info) { return std::string(info.param.name); });

TEST_F(CardioIntervalsTest, ADistanceIntervalIsMeasuredFromWhereItBegan)
{
    connectBike();
    auto session = startSession({cardioStep(IntervalEndType::time, 2), cardioStep(IntervalEndType::distance, 500)}, &bike);
    sendSample(150, 1200);
    run(2000ms);
    ASSERT_EQ(session->workout().currentIntervalIndex, 1);
    EXPECT_DOUBLE_EQ(*session->currentIntervalElapsedValue(), 0.0);
    sendSample(150, 1450);
    EXPECT_DOUBLE_EQ(*session->currentIntervalElapsedValue(), 250.0);
    EXPECT_DOUBLE_EQ(*session->currentIntervalRemainingValue(), 250.0);
    EXPECT_DOUBLE_EQ(*session->currentIntervalProgress(), 0.5);
}

TEST_F(CardioSessionTest, SkippingToTheLastIntervalAndFinishingItLeavesNoCurrentInterval)
{
    auto session = startSession({cardioStep(IntervalEndType::time, 10), cardioStep(IntervalEndType::time, 10),
                                 cardioStep(IntervalEndType::time, 5)},
                                nullptr);
    run(3000ms);
    session->skipToInterval(2);
    EXPECT_EQ(session->workout().currentIntervalIndex, 2);
    EXPECT_DOUBLE_EQ(*session->currentIntervalElapsedValue(), 0.0) << "the skipped-to interval begins now";
    run(2500ms);
    EXPECT_DOUBLE_EQ(*session->currentIntervalProgress(), 0.5);
    EXPECT_DOUBLE_EQ(*session->currentIntervalRemainingValue(), 2.5);
    session->skipToInterval(3);
    session->skipToInterval(-1);
    EXPECT_EQ(session->workout().currentIntervalIndex, 2) << "outside the plan nothing changes";

    run(2500ms);
    EXPECT_FALSE(session->workout().currentIntervalIndex);
    EXPECT_FALSE(session->currentInterval());
    EXPECT_FALSE(session->intervalTimerRunning());
    EXPECT_FALSE(session->currentIntervalElapsedValue());
    EXPECT_FALSE(session->currentIntervalRemainingValue());
    EXPECT_FALSE(session->currentIntervalProgress());
    EXPECT_EQ(time.pending(), 0u) << "no tick is left scheduled";
}

TEST_F(CardioSessionTest, AZeroEndValueHasNoProgressAndNoPlanNoTimer)
{
    auto session = startSession({cardioStep(IntervalEndType::time, 0), cardioStep(IntervalEndType::time, 30)}, nullptr);
    EXPECT_FALSE(session->currentIntervalProgress());
    EXPECT_DOUBLE_EQ(*session->currentIntervalRemainingValue(), 0.0);

    auto free = startSession({}, nullptr);
    EXPECT_FALSE(free->workout().currentIntervalIndex);
    EXPECT_FALSE(free->intervalTimerRunning());
    EXPECT_FALSE(free->currentIntervalProgress());
}

TEST_F(CardioSessionTest, ARestoredWorkoutKeepsItsIntervalAndMeasuresItFromZero)
{
    Workout stored = Workout::startCardioWorkout(CardioType::rowing);
    stored.intervals = {cardioStep(IntervalEndType::time, 30), cardioStep(IntervalEndType::time, 20)};
    stored.currentIntervalIndex = 1;
    FtmsWorkoutDataPoint earlier;
    earlier.power = 90;
    stored.dataPoints->push_back(earlier);
    auto session = CardioWorkoutPlayer::fromWorkout(*bloc, services(), stored);
    EXPECT_EQ(session->workout().currentIntervalIndex, 1);
    EXPECT_EQ(session->workout().dataPoints->size(), 1u);
    EXPECT_FALSE(session->service()) << "a restored session runs on no machine until one is found";
    run(5000ms);
    EXPECT_DOUBLE_EQ(*session->currentIntervalElapsedValue(), 5.0);
    run(14000ms);
    EXPECT_EQ(session->workout().currentIntervalIndex, 1);
    run(1000ms);
    EXPECT_FALSE(session->workout().currentIntervalIndex) << "twenty seconds after the restore, not ten";
}

// Commands, against the simulated machine's Control Point.

class CardioOnTheSimulatedBike : public CardioSessionTest {
protected:
    SimulatedMachineCentral central;
    FtmsDeviceService bike{central, time.singleShot(), [this] { return DateTime::localFromMs(now()); }};

    void SetUp() override
    {
        CardioSessionTest::SetUp();
        auto connected = bike.connectToDevice(central.device());
        drainEventChains();
        ASSERT_TRUE(connected.isFinished());
        ASSERT_TRUE(bike.hasControl()) << "the simulated machine grants control at once";
        central.writes.clear();
    }

    void machineSample()
    {
        model.now = now();
        central.machine.sendSample();
        drainEventChains();
    }
};

TEST_F(CardioOnTheSimulatedBike, StartsTheMachineAndSendsTheCurrentTargetAgainOnceUnderControl)
{
    auto session = startSession({cardioStep(IntervalEndType::time, 60, IntervalTargetType::resistance, 7.6),
                                 cardioStep(IntervalEndType::time, 60, IntervalTargetType::power, 149.5)},
                                &bike);
    // Control first and the first target at once; the start 300 ms later.
    EXPECT_EQ(central.writes, (std::vector<std::string>{"00", "04 50 00"}));
    run(200ms);
    EXPECT_EQ(central.writes.size(), 2u);
    run(100ms);
    EXPECT_EQ(central.writes.back(), "07");
    EXPECT_EQ(central.machine.resistanceLevel(), 8);

    // The athlete moves on before the machine's first sample.
    session->skipToInterval(1);
    EXPECT_EQ(central.writes.back(), "05 96 00");
    run(700ms);
    machineSample();
    const std::size_t beforeResend = central.writes.size();
    run(400ms);
    EXPECT_EQ(central.writes.size(), beforeResend);
    run(100ms);
    ASSERT_EQ(central.writes.size(), beforeResend + 1);
    EXPECT_EQ(central.writes.back(), "05 96 00") << "the interval running now, not the first one";
    EXPECT_EQ(central.machine.targetPower(), 150);
    machineSample();
    EXPECT_EQ(session->workout().dataPoints->back().power, 150) << "the machine holds the target";
    machineSample();
    run(2000ms);
    EXPECT_EQ(central.writes.size(), beforeResend + 1) << "sent again once only";
}

// The cardio page over the session on the simulated bike: the bike's samples on its tiles, a resistance step
// on the machine and back in its next sample, the next interval's target on virtual time.
TEST_F(CardioOnTheSimulatedBike, ThePageFollowsTheBikeAndStepsItsResistance)
{
    auto session = startSession({cardioStep(IntervalEndType::time, 60, IntervalTargetType::resistance, 4),
                                 cardioStep(IntervalEndType::time, 60, IntervalTargetType::resistance, 9)},
                                &bike);
    run(300ms);
    CardioWorkoutPageViewModel::Services services;
    services.makeTicker = [this]() -> std::unique_ptr<ITickSource> { return std::make_unique<VirtualShotTicker>(time); };
    CardioWorkoutPageViewModel page(std::move(services), std::make_unique<PlayerCardioSession>(*session, &wearable));
    const auto tile = [&page](int row) {
        return page.metrics()->data(page.metrics()->index(row), MetricsGridModel::ValueRole).toString();
    };
    EXPECT_EQ(tile(0), "0");
    EXPECT_TRUE(page.connected());
    EXPECT_EQ(page.intervalDisplay()->header(), "Interval 1/2");

    machineSample();
    EXPECT_EQ(tile(0), "108") << "60 W and 12 W a level at level 4";
    page.increaseResistance();
    drainEventChains();
    EXPECT_EQ(central.writes.back(), "04 32 00");
    machineSample();
    EXPECT_EQ(tile(0), "120") << "the machine's next sample carries the new level";

    central.writes.clear();
    run(60s);
    EXPECT_EQ(page.intervalDisplay()->header(), "Interval 2/2");
    ASSERT_FALSE(central.writes.empty());
    EXPECT_EQ(central.writes.back(), "04 5A 00") << "the second interval's level 9";
    EXPECT_EQ(page.intervalDisplay()->targetText(), "9");
    EXPECT_FALSE(page.intervalDisplay()->offTarget());
}

// The bike had been ridden before this session; then the athlete pauses on the page and resumes.
TEST_F(CardioOnTheSimulatedBike, AResumedPauseLeavesOutThePausedTimeAndTheBikesDistanceBeforeTheSession)
{
    for (int second = 0; second < 30; ++second)
        machineSample();
    auto session = startSession({cardioStep(IntervalEndType::time, 60)}, &bike);
    CardioWorkoutPageViewModel::Services services;
    QStringList messages;
    services.showMessage = [&messages](const QString &message) { messages << message; };
    CardioWorkoutPageViewModel page(std::move(services), std::make_unique<PlayerCardioSession>(*session, &wearable));
    const auto rideFor = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            run(1000ms);
            machineSample();
        }
    };
    rideFor(10);
    const auto &samples = *session->workout().dataPoints;
    const double rode = *session->workout().distance;
    EXPECT_GT(rode, 0);
    EXPECT_NEAR(rode * 1000, *samples.back().totalDistance - *samples.front().totalDistance, 1e-6)
        << "the session's ten seconds, not the half minute the bike had ridden before it";
    EXPECT_NEAR(*session->currentIntervalRemainingValue(), 50, 1.01);

    page.togglePause();
    drainEventChains();
    EXPECT_EQ(central.writes.back(), "08 02");
    EXPECT_TRUE(page.isPaused());
    EXPECT_EQ(messages, QStringList{"Paused workout on device"});
    const double remaining = *session->currentIntervalRemainingValue();
    const auto pausedDuration = PlayerCardioSession(*session, &wearable).readings().durationMs;
    rideFor(20);
    EXPECT_DOUBLE_EQ(*session->workout().distance, rode) << "the paused bike counts no distance";
    EXPECT_DOUBLE_EQ(*session->currentIntervalRemainingValue(), remaining);
    EXPECT_EQ(PlayerCardioSession(*session, &wearable).readings().durationMs, pausedDuration);

    page.togglePause();
    drainEventChains();
    EXPECT_EQ(central.writes.back(), "07");
    EXPECT_FALSE(page.isPaused());
    rideFor(5);
    EXPECT_NEAR(*session->currentIntervalRemainingValue(), remaining - 5, 1.01);
    EXPECT_GT(*session->workout().distance, rode);
    rideFor(50);
    EXPECT_FALSE(session->workout().currentIntervalIndex) << "the interval ends 60 s of riding after it began";
}

struct CardioTargetCase {
    const char *name;
    IntervalTargetType type;
    double value;
    const char *bytes;
    std::function<double(const FtmsDeviceService &)> field;
    double kept;
};

class CardioTargets : public CardioSessionTest, public ::testing::WithParamInterface<CardioTargetCase> {};

TEST_P(CardioTargets, AreSentRoundedOrOnlyKeptWithoutAControlPoint)
{
    const CardioTargetCase &c = GetParam();
    const std::vector<CardioInterval> plan = {cardioStep(IntervalEndType::time, 60, c.type, c.value)};
    {
        SimulatedMachineCentral simulated;
        FtmsDeviceService bike(simulated, time.singleShot(), [this] { return DateTime::localFromMs(now()); });
        bike.connectToDevice(simulated.device());
        drainEventChains();
        simulated.writes.clear();
        auto session = startSession(plan, &bike);
        EXPECT_EQ(simulated.writes, (std::vector<std::string>{"00", c.bytes}));
        EXPECT_DOUBLE_EQ(c.field(bike), c.kept);
    }
    {
        // A machine that only reports: the page shows the target, nothing is written.
        FakeBleCentral reporting;
        reporting.offer({kCardioBikeData});
        FtmsDeviceService bike(reporting, time.singleShot(), [this] { return DateTime::localFromMs(now()); });
        bike.connectToDevice(kScriptedBike);
        drainEventChains();
        ASSERT_FALSE(bike.hasControlPoint());
        auto session = startSession(plan, &bike);
        run(1000ms);
        EXPECT_TRUE(reporting.callsOf("write").empty());
        EXPECT_DOUBLE_EQ(c.field(bike), c.kept);
        EXPECT_TRUE(logs.has("Error initializing FTMS device: Control Point characteristic not available"));
    }
    {
        // No machine at all: nothing is sent, nothing recorded, the interval still runs.
        auto session = startSession(plan, nullptr);
        run(1000ms);
        EXPECT_EQ(session->workout().currentIntervalIndex, 0);
        EXPECT_TRUE(session->workout().dataPoints->empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CardioTargets,
    ::testing::Values(
        CardioTargetCase{"ResistanceLevel", IntervalTargetType::resistance, 7.6, "04 50 00",
                   [](const FtmsDeviceService &s) { return double(s.targetResistanceLevel()); }, 8},
        CardioTargetCase{"PowerHalfAwayFromZero", IntervalTargetType::power, 149.5, "05 96 00",
                   [](const FtmsDeviceService &s) { return double(s.targetPower()); }, 150},
        CardioTargetCase{"SpeedAsGiven", IntervalTargetType::speed, 12.34, "02 D2 04",
                   [](const FtmsDeviceService &s) { return s.targetSpeed(); }, 12.34},
        CardioTargetCase{"InclineAsGiven", IntervalTargetType::incline, 2.5, "03 19 00",
                   [](const FtmsDeviceService &s) { return s.targetIncline(); }, 2.5}),
    [](const ::testing::TestParamInfo<CardioTargetCase> &info) { return std::string(info.param.name); });

TEST_F(CardioOnTheSimulatedBike, AFinishTakesControlAndStopsTheMachine)
{
    auto session = startSession({}, &bike);
    run(1000ms);
    central.writes.clear();
    QFuture<void> stopped = session->onBeforeFinish();
    drainEventChains();
    EXPECT_EQ(central.writes, std::vector<std::string>{"00"});
    run(300ms);
    EXPECT_EQ(central.writes, (std::vector<std::string>{"00", "08 01"}));
    EXPECT_FALSE(stopped.isFinished()) << "the machine gets its moment after the stop";
    run(300ms);
    EXPECT_TRUE(stopped.isFinished());
}

TEST_F(CardioIntervalsTest, AFailingStopIsLoggedAndTheFinishGoesOn)
{
    connectBike();
    auto session = startSession({}, &bike);
    run(1000ms);
    central.writeFailure = "link lost";
    QFuture<void> stopped = session->onBeforeFinish();
    run(1000ms);
    ASSERT_TRUE(stopped.isFinished());
    EXPECT_NO_THROW(stopped.waitForFinished());
    EXPECT_TRUE(logs.has("Error stopping FTMS device workout: link lost"));

    auto alone = startSession({}, nullptr);
    EXPECT_TRUE(alone->onBeforeFinish().isFinished()) << "nothing to stop without a machine";
}

TEST_F(CardioIntervalsTest, AFailingTargetIsLoggedAndTheIntervalsRunOn)
{
    connectBike();
    central.writeFailure = "busy";
    auto session = startSession({cardioStep(IntervalEndType::time, 1, IntervalTargetType::power, 200),
                                 cardioStep(IntervalEndType::time, 5)},
                                &bike);
    run(1000ms);
    EXPECT_TRUE(logs.has("Error setting interval target: busy"));
    EXPECT_EQ(session->workout().currentIntervalIndex, 1);
}

TEST_F(CardioSessionTest, AFinishSavesTheIntervalPlanOnceForTheSignedInAthlete)
{
    const std::vector<CardioInterval> plan = {cardioStep(IntervalEndType::time, 30), cardioStep(IntervalEndType::work, 5)};
    model.user = "athlete-1";
    auto session = startSession(plan, nullptr);
    session->onAfterFinish();
    drainEventChains();
    ASSERT_EQ(savedPlans.size(), 1u);
    EXPECT_EQ(savedPlans[0].uid, "athlete-1");
    EXPECT_EQ(savedPlans[0].type, CardioType::indoorBike);
    EXPECT_EQ(savedPlans[0].steps, 2u);

    startSession({}, nullptr)->onAfterFinish();
    model.user.reset();
    startSession(plan, nullptr)->onAfterFinish();
    drainEventChains();
    EXPECT_EQ(savedPlans.size(), 1u) << "no plan, or nobody signed in: nothing is saved";

    model.user = "athlete-1";
    saveFailure = "store offline";
    auto failing = startSession(plan, nullptr);
    failing->onAfterFinish();
    drainEventChains();
    EXPECT_EQ(savedPlans.size(), 2u);
    EXPECT_TRUE(logs.has("Failed to save cardio interval history: store offline"));
}

// Through the workout holder, as the start dialog and the restart reach it.

TEST_F(CardioIntervalsTest, AWorkoutKilledMidwayIsOfferedAgainAtItsIntervalWithItsSamples)
{
    model.user = "athlete-1";
    connectBike();
    heldMachine = &bike;
    const std::vector<CardioInterval> plan = {cardioStep(IntervalEndType::time, 600), cardioStep(IntervalEndType::time, 600),
                                              cardioStep(IntervalEndType::time, 600)};
    auto started = bloc->startCardioWorkout(CardioType::indoorBike, plan);
    drainEventChains();
    ASSERT_TRUE(started.isFinished());
    EXPECT_TRUE(started.result());
    auto *session = qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->service(), &bike);
    ASSERT_TRUE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));

    session->skipToInterval(1);
    for (int second = 1; second <= 12; ++second) {
        run(1000ms);
        sendSample(180, 8 * second);
    }
    const std::size_t recorded = session->workout().dataPoints->size();
    ASSERT_EQ(recorded, 12u);

    // The program is killed: nothing is stopped or finished, and a new holder starts on the same device.
    heldMachine = nullptr;
    bloc = makeBloc();
    auto restored = bloc->loadUnfinishedWorkout();
    drainEventChains();
    ASSERT_TRUE(restored.isFinished());
    auto *resumed = qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession());
    ASSERT_TRUE(resumed) << "offered again as a cardio session";
    EXPECT_EQ(resumed->workout().currentIntervalIndex, 1);
    EXPECT_EQ(resumed->workout().dataPoints->size(), 10u) << "kept with every tenth sample";
    EXPECT_EQ(resumed->workout().intervals->size(), 3u);
    EXPECT_EQ(bloc->workoutThread()->workoutType, WorkoutType::CARDIO);
    run(3000ms);
    EXPECT_DOUBLE_EQ(*resumed->currentIntervalElapsedValue(), 3.0);
}

} // namespace
