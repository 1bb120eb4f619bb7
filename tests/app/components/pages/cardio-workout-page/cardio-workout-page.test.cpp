#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"

#include "fake-cardio-session.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/text-switch.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using Body = CardioWorkoutPageViewModel::Body;

/// The page over a fake session, with what it asked of its surroundings.
struct PageFixture {
    test::EnglishRecordTexts texts;
    std::shared_ptr<test_support::VirtualClock> clock = std::make_shared<test_support::VirtualClock>();
    test::FakeCardioSession *session = nullptr;
    std::unique_ptr<CardioWorkoutPageViewModel> page;
    QStringList messages;
    QStringList errors;
    std::vector<std::string> events;
    std::function<std::optional<QFuture<void>>()> onFinish;
    std::shared_ptr<QPromise<bool>> stopping;

    explicit PageFixture(std::function<void(test::FakeCardioSession &)> setUp = {}, bool withSession = true)
    {
        CardioWorkoutPageViewModel::Services s;
        s.showFinishDialog = [this](std::function<std::optional<QFuture<void>>()> finish) {
            onFinish = std::move(finish);
            return QtFuture::makeReadyFuture();
        };
        s.showSpinnerWhile = [this](QFuture<std::optional<WorkoutThread>> work) {
            events.push_back("spinner");
            return work;
        };
        s.stopWorkout = [this] {
            events.push_back("stop");
            stopping = std::make_shared<QPromise<bool>>();
            stopping->start();
            return stopping->future();
        };
        s.replaceWithLog = [this](const WorkoutThread &thread) { events.push_back("log " + thread.id); };
        s.showMessage = [this](const QString &text) { messages << text; };
        s.showError = [this](const QString &text) { errors << text; };
        s.makeTicker = [this] { return std::make_unique<test_support::VirtualTickSource>(clock); };
        std::unique_ptr<test::FakeCardioSession> fake;
        if (withSession) {
            fake = std::make_unique<test::FakeCardioSession>();
            if (setUp)
                setUp(*fake);
            session = fake.get();
        }
        page = std::make_unique<CardioWorkoutPageViewModel>(std::move(s), std::move(fake));
    }
    IntervalDisplayViewModel &card() { return *page->intervalDisplay(); }
};

TEST(CardioWorkoutPage, TheBodyFollowsTheMachine)
{
    struct Case {
        const char *name;
        bool machine;
        bool scanning;
        std::optional<std::string> error;
        std::optional<std::string> device;
        Body body;
    };
    const std::vector<Case> cases{
        {"no machine", false, false, std::nullopt, std::nullopt, Body::Content},
        {"scanning wins over an error", true, true, "Device disconnected", std::nullopt, Body::Scanning},
        {"an error without a device", true, false, "Device disconnected", std::nullopt, Body::MachineError},
        {"a device with an error text", true, false, "Data receive error: x", "Bike 1", Body::Content},
        {"a machine without a device", true, false, std::nullopt, std::nullopt, Body::Content},
    };
    for (const Case &c : cases) {
        PageFixture f([&c](test::FakeCardioSession &s) {
            s.machine = c.machine;
            s.scanning = c.scanning;
            s.error = c.error;
            s.device = c.device;
        });
        EXPECT_EQ(f.page->body(), c.body) << c.name;
        EXPECT_EQ(f.page->connected(), c.device.has_value()) << c.name;
    }
    PageFixture error([](test::FakeCardioSession &s) {
        s.machine = true;
        s.error = "Device disconnected";
    });
    EXPECT_EQ(error.page->errorText(), "Device disconnected");
    error.page->scanAgain();
    EXPECT_EQ(error.session->scans, 1);

    PageFixture none({}, false);
    EXPECT_EQ(none.page->body(), Body::NoSession);
    EXPECT_FALSE(none.page->hasSession());
}

TEST(CardioWorkoutPage, ResistanceStepsFromTheCommandedLevel)
{
    FtmsDeviceCapabilities resistance;
    resistance.supportsResistanceTarget = true;
    PageFixture f([&resistance](test::FakeCardioSession &s) {
        s.machine = true;
        s.device = "Bike 1";
        s.caps = resistance;
        s.level = 32;
    });
    EXPECT_TRUE(f.page->showsResistance());
    EXPECT_FALSE(f.page->canIncreaseResistance());
    EXPECT_TRUE(f.page->canDecreaseResistance());
    f.page->increaseResistance();
    EXPECT_EQ(f.session->levels, (std::vector<int>{32})) << "clamped to 32";

    f.session->level = 0;
    f.session->notify();
    EXPECT_FALSE(f.page->canDecreaseResistance());
    EXPECT_TRUE(f.page->canIncreaseResistance());

    f.session->level = 5;
    FtmsWorkoutDataPoint reading;
    reading.resistanceLevel = 7;
    f.session->live.latest = reading;
    f.session->notify();
    EXPECT_EQ(f.page->levelText(), "7");
    f.page->increaseResistance();
    f.page->decreaseResistance();
    EXPECT_EQ(f.session->levels, (std::vector<int>{32, 6, 4}));

    PageFixture noCard([](test::FakeCardioSession &s) { s.level = 3; });
    EXPECT_FALSE(noCard.page->showsResistance());
    EXPECT_EQ(noCard.page->levelText(), "3");
}

TEST(CardioWorkoutPage, FurtherReadingsAsChips)
{
    PageFixture f;
    EXPECT_TRUE(f.page->additionalData().isEmpty());
    FtmsWorkoutDataPoint sample;
    sample.power = 200;
    f.session->live.latest = sample;
    f.session->notify();
    EXPECT_TRUE(f.page->additionalData().isEmpty()) << "power has its tile, not a chip: no heading";

    sample.metabolicEquivalent = 45;
    sample.elapsedTime = 3725;
    sample.totalDistance = 1234.5;
    sample.averageSpeed = 27.25;
    sample.heartRate = 130;
    f.session->live.latest = sample;
    f.session->notify();
    QStringList chips;
    for (const QVariant &chip : f.page->additionalData())
        chips << chip.toMap().value("label").toString() + ": " + chip.toMap().value("value").toString();
    EXPECT_EQ(chips, (QStringList{"Avg Speed: 27.3 km/h", "Device Distance: 1235 m", "HR (Device): 130 BPM", "MET: 4.5",
                                  "Elapsed: 62:05"}));

    // The labels once stayed English in every language.
    test_support::TextsIn german(AppLocale::de);
    sample.resistanceLevel = 5;
    sample.remainingTime = 60;
    f.session->live.latest = sample;
    f.session->notify();
    chips.clear();
    for (const QVariant &chip : f.page->additionalData())
        chips << chip.toMap().value("label").toString() + ": " + chip.toMap().value("value").toString();
    EXPECT_EQ(chips, (QStringList{"Durchschn. Geschwindigkeit: 27.3 km/h", "Strecke (Gerät): 1235 m", "Widerstand: 5",
                                  "HF (Gerät): 130 BPM", "MET: 4.5", "Vergangen: 62:05", "Verbleibend: 1:00"}));
}

TEST(CardioWorkoutPage, TheBluetoothAndCapabilityDialogs)
{
    PageFixture f([](test::FakeCardioSession &s) {
        s.machine = true;
        s.device = "";
        s.type = "Indoor Bike";
        s.caps = FtmsDeviceCapabilities{.deviceType = "Indoor Bike", .providesCadence = true, .providesPower = true};
    });
    const QVariantMap status = f.page->bluetoothStatus();
    EXPECT_TRUE(status.value("connected").toBool());
    EXPECT_EQ(status.value("deviceName").toString(), "Unknown Device");
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(f.page->bluetoothStatus().value("deviceName").toString(), "Unbekanntes Gerät");
    }
    EXPECT_EQ(status.value("machineType").toString(), "Indoor Bike");
    const QVariantMap capabilities = f.page->capabilityList();
    EXPECT_EQ(capabilities.value("deviceType").toString(), "Indoor Bike");
    EXPECT_TRUE(capabilities.value("controls").toStringList().isEmpty()) << "the dialog then says none are available";
    EXPECT_EQ(capabilities.value("data").toStringList(), (QStringList{"Power", "Cadence"}));
    f.page->disconnectMachine();
    EXPECT_EQ(f.session->disconnects, 1);

    PageFixture none;
    EXPECT_FALSE(none.page->bluetoothStatus().value("connected").toBool());
    EXPECT_TRUE(none.page->capabilityList().isEmpty());
}

TEST(CardioWorkoutPage, PausingTheMachineSaysHowItWent)
{
    PageFixture f([](test::FakeCardioSession &s) {
        s.machine = true;
        s.device = "Bike 1";
    });
    f.page->togglePause();
    drainEvents();
    EXPECT_EQ(f.messages, (QStringList{"Paused workout on device"}));
    EXPECT_TRUE(f.page->isPaused());
    // Paused, the control resumes, also once the machine is gone.
    f.session->device.reset();
    EXPECT_TRUE(f.page->showsPauseControl());
    f.page->togglePause();
    drainEvents();
    EXPECT_EQ(f.session->resumes, 1);
    EXPECT_EQ(f.messages, (QStringList{"Paused workout on device", "Resumed workout on device"}));
    EXPECT_FALSE(f.page->showsPauseControl());
    f.session->device = "Bike 1";
    f.session->pauseError = "Control Point characteristic not available";
    f.page->togglePause();
    drainEvents();
    EXPECT_EQ(f.errors, (QStringList{"Error pausing device: Control Point characteristic not available"}));
    EXPECT_FALSE(f.page->isPaused());
    {
        test_support::TextsIn german(AppLocale::de);
        f.page->togglePause();
        drainEvents();
        EXPECT_EQ(f.errors.back(), "Fehler beim Pausieren des Geräts: Control Point characteristic not available");
        f.session->pauseError.reset();
        f.page->togglePause();
        drainEvents();
        EXPECT_EQ(f.messages.back(), "Training am Gerät pausiert");
    }
}

TEST(CardioWorkoutPage, AFinishThatReturnsAThreadStopsTheWorkoutBeforeTheLogReplacesThePage)
{
    PageFixture f;
    WorkoutThread thread;
    thread.id = "t1";
    f.session->finished = thread;
    f.page->finish();
    ASSERT_TRUE(f.onFinish);
    const std::optional<QFuture<void>> finishing = f.onFinish();
    ASSERT_TRUE(finishing.has_value());
    drainEvents();
    EXPECT_EQ(f.events, (std::vector<std::string>{"spinner", "stop"})) << "the log waits for the stop";
    f.stopping->addResult(true);
    f.stopping->finish();
    drainEvents();
    EXPECT_EQ(f.events, (std::vector<std::string>{"spinner", "stop", "log t1"}));
    EXPECT_TRUE(finishing->isFinished());
}

TEST(CardioWorkoutPage, AFinishThatReturnsNothingLeavesThePage)
{
    PageFixture f;
    f.page->finish();
    ASSERT_TRUE(f.onFinish);
    const std::optional<QFuture<void>> finishing = f.onFinish();
    drainEvents();
    EXPECT_EQ(f.events, (std::vector<std::string>{"spinner"}));
    EXPECT_TRUE(finishing->isFinished());
    EXPECT_EQ(f.session->finishes, 1);
}

struct CardCase {
    const char *name;
    CardioInterval interval;
    std::optional<double> remaining;
    std::optional<double> progress;
    const char *remainingText;
    const char *remainingLabel;
    double bar;
};

class IntervalCard : public testing::TestWithParam<CardCase> {};

TEST_P(IntervalCard, ShowsWhatIsLeft)
{
    const CardCase &c = GetParam();
    PageFixture f([&c](test::FakeCardioSession &s) {
        s.running.intervals = std::vector<CardioInterval>{c.interval};
        s.running.currentIntervalIndex = 0;
        s.remaining = c.remaining;
        s.progress = c.progress;
    });
    EXPECT_TRUE(f.card().shown());
    EXPECT_EQ(f.card().remainingText(), c.remainingText);
    EXPECT_EQ(f.card().remainingLabel(), c.remainingLabel);
    EXPECT_DOUBLE_EQ(f.card().barValue(), c.bar);
}

INSTANTIATE_TEST_SUITE_P(
    , IntervalCard,
    testing::Values(CardCase{"time", test::cardioInterval(IntervalEndType::time, 60), 52.6, 7.4 / 60, "0:53", "Remaining", 1 - 7.4 / 60},
                    CardCase{"end value 0", test::cardioInterval(IntervalEndType::time, 0), 0.0, std::nullopt, "0:00", "Remaining", 1},
                    CardCase{"distance without any", test::cardioInterval(IntervalEndType::distance, 1000), std::nullopt,
                             std::nullopt, "1000", "m left", 1},
                    CardCase{"work", test::cardioInterval(IntervalEndType::work, 50), 12.4, 0.752, "12", "kJ left", 0.248}),
    [](const testing::TestParamInfo<CardCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(IntervalCardSteps, PreviousAndNextAndTheEnd)
{
    const std::vector<CardioInterval> three(3, test::cardioInterval(IntervalEndType::time, 60));
    PageFixture f([&three](test::FakeCardioSession &s) {
        s.running.intervals = three;
        s.running.currentIntervalIndex = 2;
    });
    EXPECT_EQ(f.card().header(), "Interval 3/3");
    EXPECT_TRUE(f.card().canPrevious());
    EXPECT_FALSE(f.card().canNext());
    f.card().previous();
    f.card().next();
    EXPECT_EQ(f.session->skips, (std::vector<int64_t>{1}));

    f.session->running.intervals = std::vector<CardioInterval>{test::cardioInterval(IntervalEndType::time, 60)};
    f.session->running.currentIntervalIndex = 0;
    f.session->notify();
    EXPECT_FALSE(f.card().canPrevious());
    EXPECT_FALSE(f.card().canNext());

    f.session->running.currentIntervalIndex.reset();
    f.session->notify();
    EXPECT_FALSE(f.card().shown()) << "after the last interval the card is gone";
    EXPECT_TRUE(f.page->showsIntervals()) << "while the page keeps its place";
}

TEST(IntervalCardSteps, TheTargetReadoutAndTheAllIntervalsRows)
{
    PageFixture f([](test::FakeCardioSession &s) {
        s.running.intervals = std::vector<CardioInterval>{
            test::cardioInterval(IntervalEndType::time, 60, IntervalTargetType::power, 199.6),
            test::cardioInterval(IntervalEndType::distance, 1000), test::cardioInterval(IntervalEndType::work, 50, IntervalTargetType::speed, 8.5)};
        s.running.currentIntervalIndex = 0;
        s.machine = true;
        s.targets = cardio::MachineTargets{.power = 200};
    });
    EXPECT_EQ(f.card().targetText(), "200");
    EXPECT_EQ(f.card().targetLabel(), "Power (W)");
    EXPECT_FALSE(f.card().offTarget());
    f.session->targets = cardio::MachineTargets{.power = 150};
    f.session->notify();
    EXPECT_TRUE(f.card().offTarget());

    f.session->running.currentIntervalIndex = 1;
    f.session->notify();
    EXPECT_EQ(f.card().targetText(), "–");
    EXPECT_EQ(f.card().targetLabel(), "Free");
    EXPECT_FALSE(f.card().offTarget());

    QStringList rows;
    for (const QVariant &row : f.card().allIntervals()) {
        const QVariantMap map = row.toMap();
        rows << QStringLiteral("%1|%2|%3|%4").arg(map.value("title").toString(), map.value("endText").toString(),
                                                  map.value("targetText").toString(),
                                                  map.value("current").toBool() ? "current" : "");
    }
    EXPECT_EQ(rows, (QStringList{"1st Interval|Time: 1:00|200 W|", "2nd Interval|Distance: 1000 m|Free|current",
                                 "3rd Interval|Work: 50 kJ|8.5 km/h|"}));
}

TEST(IntervalCardSteps, TheOneSecondTickRunsOnlyWhileTheContentShows)
{
    PageFixture f([](test::FakeCardioSession &s) {
        s.running.intervals = std::vector<CardioInterval>{test::cardioInterval(IntervalEndType::time, 60)};
        s.running.currentIntervalIndex = 0;
        s.machine = true;
    });
    EXPECT_TRUE(f.card().tickerRunning());
    int changes = 0;
    QObject::connect(&f.card(), &IntervalDisplayViewModel::changed, [&changes] { ++changes; });
    f.clock->advance(3000);
    EXPECT_EQ(changes, 3);

    f.session->scanning = true;
    f.session->notify();
    EXPECT_EQ(f.page->body(), Body::Scanning);
    EXPECT_FALSE(f.card().tickerRunning());
    f.session->scanning = false;
    f.session->notify();
    EXPECT_TRUE(f.card().tickerRunning());
}

TEST(IntervalCardSteps, TheScanningBodyTakesTheGridsOrderWithIt)
{
    PageFixture f([](test::FakeCardioSession &s) { s.machine = true; });
    MetricsGridModel &grid = *f.page->metrics();
    grid.startDrag(0);
    grid.dragOver(1);
    grid.finishDrag();
    ASSERT_NE(grid.shownKinds(), MetricsGridModel::initialOrder());
    f.session->scanning = true;
    f.session->notify();
    f.session->scanning = false;
    f.session->notify();
    EXPECT_EQ(grid.shownKinds().front(), MetricColor::power);
}

} // namespace
} // namespace movara
