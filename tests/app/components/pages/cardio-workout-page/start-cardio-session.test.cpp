#include "components/pages/cardio-workout-page/start-cardio-session.view-model.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-ftms-connection.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;

struct Started {
    CardioType type;
    std::optional<std::vector<CardioInterval>> intervals;
};

/// The start page over a fake machine holder, with the recent programs a test gives.
struct StartFixture {
    test::EnglishRecordTexts texts;
    test::FakeFtmsConnection connection;
    std::optional<std::string> uid = "athlete-1";
    std::function<QFuture<std::vector<CardioIntervalHistoryEntry>>()> recent = [] {
        return QtFuture::makeReadyFuture(std::vector<CardioIntervalHistoryEntry>{});
    };
    std::vector<Started> started;
    int opened = 0;
    std::vector<std::string> asked;

    std::unique_ptr<StartCardioSessionViewModel> make()
    {
        StartCardioSessionViewModel::Services s;
        s.signedInUid = [this] { return uid; };
        s.recentPrograms = [this](const std::string &who) {
            asked.push_back(who);
            return recent();
        };
        s.startCardioWorkout = [this](CardioType type, const std::optional<std::vector<CardioInterval>> &intervals) {
            started.push_back({type, intervals});
        };
        s.openCardioPage = [this] { ++opened; };
        s.nowMs = [] { return int64_t(1'800'000'000'000); };
        auto page = std::make_unique<StartCardioSessionViewModel>(std::move(s), connection);
        drainEvents();
        return page;
    }
};

CardioIntervalHistoryEntry runningProgram()
{
    CardioIntervalHistoryEntry entry;
    entry.cardioType = CardioType::running;
    CardioInterval fast;
    fast.endType = IntervalEndType::distance;
    fast.endValue = 400;
    fast.targetType = IntervalTargetType::speed;
    fast.targetValue = 14.0;
    entry.intervals = {fast, fast};
    entry.createdAt = 1'800'000'000'000 - 90'000;
    return entry;
}

TEST(StartCardioSession, ScansOnlyWithoutAMachineAndStopsTheScanWhenLeft)
{
    StartFixture f;
    {
        auto page = f.make();
        EXPECT_EQ(f.connection.scan.starts, 1);
        EXPECT_TRUE(f.connection.scan.isScanning());
    }
    EXPECT_EQ(f.connection.scan.stops, 1);
    EXPECT_FALSE(f.connection.scan.isScanning());

    StartFixture connected;
    connected.connection.connectedId = "aa:01";
    connected.connection.name = "Bike 1";
    {
        auto page = connected.make();
        EXPECT_EQ(connected.connection.scan.starts, 0) << "a machine already connected starts no scan";
        EXPECT_TRUE(page->connected());
        EXPECT_EQ(page->connectedText(), "Connected to Bike 1");
    }
    EXPECT_EQ(connected.connection.scan.stops, 1) << "leaving stops the scan in any case";
}

TEST(StartCardioSession, AChosenMachineIsConnectedAndItsCapabilitiesReachTheEditor)
{
    StartFixture f;
    f.connection.caps = FtmsDeviceCapabilities{.supportsPowerTarget = true};
    auto page = f.make();
    page->intervals()->addInterval();
    emit page->deviceConnection()->deviceChosen({"aa:01", "Bike 1"});
    drainEvents();
    EXPECT_TRUE(page->connected());
    EXPECT_TRUE(page->intervals()
                    ->data(page->intervals()->index(0), IntervalEditorModel::CapabilityWarningRole)
                    .toBool())
        << "the bike takes no resistance target";
}

TEST(StartCardioSession, AnEmptyProgramStartsAFreeSession)
{
    StartFixture f;
    auto page = f.make();
    page->startSession();
    ASSERT_EQ(f.started.size(), 1u);
    EXPECT_EQ(f.started[0].type, CardioType::indoorBike);
    EXPECT_FALSE(f.started[0].intervals.has_value()) << "no intervals handed over";
    EXPECT_EQ(f.opened, 1);

    page->chooseCardioType(int(CardioType::rowing));
    page->intervals()->addInterval();
    page->intervals()->addInterval();
    page->intervals()->removeInterval(0);
    page->startSession();
    ASSERT_EQ(f.started.size(), 2u);
    EXPECT_EQ(f.started[1].type, CardioType::rowing);
    ASSERT_TRUE(f.started[1].intervals.has_value());
    EXPECT_EQ(f.started[1].intervals->size(), 1u);
}

TEST(StartCardioSession, ASavedRunningProgramOnABikePageSwitchesTheKindAndReplacesTheIntervals)
{
    StartFixture f;
    f.recent = [] { return QtFuture::makeReadyFuture(std::vector<CardioIntervalHistoryEntry>{runningProgram()}); };
    auto page = f.make();
    EXPECT_EQ(f.asked, (std::vector<std::string>{"athlete-1"}));
    ASSERT_TRUE(page->hasRecent());
    const QVariantMap shown = page->recentEntries().at(0).toMap();
    EXPECT_EQ(shown.value("machine").toString(), "Run");
    EXPECT_EQ(shown.value("age").toString(), "1m ago");
    EXPECT_EQ(shown.value("summary").toString(), "2 intervals");

    page->intervals()->addInterval();
    page->intervals()->addInterval();
    const int64_t oldKey = page->intervals()->keyAt(0);
    page->chooseRecent(0);
    EXPECT_EQ(page->selectedCardioType(), CardioType::running);
    ASSERT_EQ(page->intervals()->count(), 2);
    EXPECT_NE(page->intervals()->keyAt(0), oldKey);
    EXPECT_EQ(page->intervals()->intervals()[0].endValue, 400);

    page->startSession();
    ASSERT_EQ(f.started.size(), 1u);
    EXPECT_EQ(f.started[0].type, CardioType::running);
    EXPECT_EQ(f.started[0].intervals->size(), 2u);
}

TEST(StartCardioSession, ChangingTheKindKeepsTheIntervals)
{
    StartFixture f;
    auto page = f.make();
    page->intervals()->addInterval();
    page->chooseCardioType(int(CardioType::running));
    ASSERT_EQ(page->intervals()->count(), 1);
    EXPECT_EQ(page->intervals()->intervals()[0].targetType, IntervalTargetType::resistance);
    page->startSession();
    EXPECT_EQ(f.started[0].intervals->at(0).targetType, IntervalTargetType::resistance);
}

TEST(StartCardioSession, NoRecentProgramsWithoutThemOrOnAFailedFetch)
{
    struct Case {
        const char *name;
        std::optional<std::string> uid;
        bool fails;
    };
    for (const Case &c : {Case{"no programs", "athlete-1", false}, Case{"signed out", std::nullopt, false},
                          Case{"failed fetch", "athlete-1", true}}) {
        StartFixture f;
        f.uid = c.uid;
        if (c.fails) {
            f.recent = [] {
                return QtFuture::makeExceptionalFuture<std::vector<CardioIntervalHistoryEntry>>(
                    std::make_exception_ptr(std::runtime_error("permission-denied")));
            };
        }
        auto page = f.make();
        EXPECT_FALSE(page->hasRecent()) << c.name;
        EXPECT_TRUE(page->recentEntries().isEmpty()) << c.name;
        EXPECT_EQ(f.asked.empty(), !c.uid.has_value()) << c.name;
    }
}

} // namespace
} // namespace movara
