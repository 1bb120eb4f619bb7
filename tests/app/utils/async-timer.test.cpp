#include "utils/async-timer.h"
#include "utils/qt-tick-source.h"

#include "support/event-loop.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <QObject>

#include <stdexcept>
#include <vector>

using namespace movara;
using movara::test_support::VirtualClock;
using movara::test_support::VirtualTickSource;

namespace {

// What a listener sees, in order: a publication, an onTick call or the completion, each at a virtual time.
struct Event {
    enum Kind { Published, Ticked, Completed } kind;
    int64_t atMs;
    int64_t value = 0;
    bool operator==(const Event &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Event &e)
{
    static const char *names[] = {"published", "ticked", "completed"};
    return os << names[e.kind] << ' ' << e.value << " @" << e.atMs;
}

Event pub(int64_t at, int64_t value) { return {Event::Published, at, value}; }
Event tick(int64_t at, int64_t value) { return {Event::Ticked, at, value}; }
Event done(int64_t at) { return {Event::Completed, at}; }

class FutureTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        timer.secondsRemainingSubject().listen(&context, [this](int64_t millis) {
            events.push_back(pub(clock->nowMs, millis));
        });
    }

    FutureTimer::OnTick recordTicks()
    {
        return [this](int64_t millis) { events.push_back(tick(clock->nowMs, millis)); };
    }

    QFuture<void> watch(QFuture<void> completion)
    {
        completion.then([this]() { events.push_back(done(clock->nowMs)); });
        return completion;
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
    QObject context;
    std::vector<Event> events;
};

struct CountdownCase {
    const char *name;
    FutureTimer::Countdown countdown;
    std::vector<Event> expected;
};

class CountdownSequence : public FutureTimerTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownSequence, PublishesWholeSecondsAndCompletesAfterTheLastValue)
{
    FutureTimer::Countdown countdown = GetParam().countdown;
    countdown.onTick = recordTicks();
    watch(timer.setTimer(true, countdown));
    clock->advance(20000);
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_FALSE(timer.isRunning());
}

INSTANTIATE_TEST_SUITE_P(, CountdownSequence,
    ::testing::Values(
        CountdownCase{"threeSeconds", {.seconds = 3},
            {pub(0, 3000), pub(1000, 2000), tick(1000, 2000), pub(2000, 1000), tick(2000, 1000),
             pub(3000, 0), done(3000)}},
        CountdownCase{"millisBetweenSeconds", {.millis = 2500},
            {pub(0, 2500), pub(500, 2000), tick(500, 2000), pub(1500, 1000), tick(1500, 1000),
             pub(2500, 0), done(2500)}},
        CountdownCase{"overshootsBelowZero", {.millis = 1050}, {pub(0, 1050), pub(1100, -50), done(1100)}},
        CountdownCase{"zeroSecondsTakesOneTick", {.seconds = 0}, {pub(0, 0), pub(100, -100), done(100)}},
        CountdownCase{"millisWinsOverSeconds", {.millis = 1000, .seconds = 9},
            {pub(0, 1000), pub(1000, 0), done(1000)}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FutureTimerTest, ZeroSecondsDoesNotCompleteAtOnce)
{
    const QFuture<void> completion = timer.setTimer(true, {.seconds = 0});
    EXPECT_FALSE(completion.isFinished());
    clock->advance(100);
    EXPECT_TRUE(completion.isFinished());
    EXPECT_EQ(timer.totalMillis(), 0);
}

TEST_F(FutureTimerTest, ArmedWithoutStartWaitsForPlay)
{
    watch(timer.setTimer(false, {.seconds = 2}));
    clock->advance(5000);
    EXPECT_EQ(events, std::vector<Event>{pub(0, 2000)});

    timer.play();
    clock->advance(5000);
    EXPECT_EQ(events, (std::vector<Event>{pub(0, 2000), pub(6000, 1000), pub(7000, 0), done(7000)}));
}

TEST_F(FutureTimerTest, PauseLosesThePartialTick)
{
    watch(timer.setTimer(true, {.seconds = 3}));
    clock->advance(1050); // ten ticks: 2000 left, 50 ms into the next tick
    timer.pause();
    clock->advance(5000);
    EXPECT_EQ(timer.remainingMillis(), 2000);
    timer.play(); // at 6050: the next tick is a full tick later
    clock->advance(10000);
    EXPECT_EQ(events, (std::vector<Event>{pub(0, 3000), pub(1000, 2000), pub(7050, 1000), pub(8050, 0),
                          done(8050)}));
}

TEST_F(FutureTimerTest, ReArmingAbandonsThePendingCompletion)
{
    bool firstContinued = false;
    QFuture<void> first = timer.setTimer(true, {.seconds = 5, .onTick = recordTicks()});
    first.then([&]() { firstContinued = true; });
    clock->advance(1000);
    events.clear();

    watch(timer.setTimer(true, {.seconds = 1}));
    clock->advance(10000);

    EXPECT_FALSE(firstContinued);
    EXPECT_TRUE(first.isCanceled());
    // Only the new countdown is heard from; the old onTick is gone with it.
    EXPECT_EQ(events, (std::vector<Event>{pub(1000, 1000), pub(2000, 0), done(2000)}));
}

TEST_F(FutureTimerTest, WaiterMayArmTheNextCountdownFromTheCompletion)
{
    // The way players chain a set and its rest: the next countdown starts inside the completion.
    QFuture<void> rest;
    timer.setTimer(true, {.seconds = 1}).then([&]() { rest = watch(timer.setTimer(true, {.seconds = 2})); });
    clock->advance(10000);
    ASSERT_TRUE(rest.isStarted());
    EXPECT_TRUE(rest.isFinished());
    EXPECT_FALSE(rest.isCanceled());
    EXPECT_EQ(events, (std::vector<Event>{pub(0, 1000), pub(1000, 0), pub(1000, 2000), pub(2000, 1000),
                          pub(3000, 0), done(3000)}));
}

TEST_F(FutureTimerTest, SkipCompletesAtOnceAndOnlyOnce)
{
    int completions = 0;
    timer.setTimer(true, {.seconds = 5}).then([&]() { ++completions; });
    clock->advance(1500);
    events.clear();

    timer.skipTimer();
    EXPECT_EQ(completions, 1);
    timer.skipTimer();
    clock->advance(10000);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(timer.remainingMillis(), 3500);
}

TEST_F(FutureTimerTest, PlayAfterTheEndTicksOnceMoreAndCompletesNothing)
{
    int completions = 0;
    timer.setTimer(true, {.millis = 100}).then([&]() { ++completions; });
    clock->advance(1000);
    timer.play();
    clock->advance(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, (std::vector<Event>{pub(0, 100), pub(100, 0), pub(1100, -100)}));
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(FutureTimerTest, FailsWithoutAStartingValue)
{
    timer.setTimer(true, {.seconds = 5});
    EXPECT_THROW(timer.setTimer(true, {}), std::invalid_argument);
    EXPECT_FALSE(timer.isRunning()); // the running countdown was stopped first

    timer.setRemainingMillis(std::nullopt);
    try {
        timer.play();
        ADD_FAILURE() << "play without a remaining value must fail";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Timer not set");
    }
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(FutureTimerTest, ClearedRemainingValueLeavesTheCountdownInert)
{
    const QFuture<void> completion = watch(timer.setTimer(true, {.seconds = 2}));
    clock->advance(500);
    timer.setRemainingMillis(std::nullopt);
    clock->advance(10000);
    EXPECT_FALSE(completion.isFinished());
    EXPECT_EQ(events, std::vector<Event>{pub(0, 2000)});
}

TEST_F(FutureTimerTest, LoweredRemainingValueEndsOnTheNextTick)
{
    // The timer options dialog's minus button: 15 s less, with a floor of 100 ms.
    watch(timer.setTimer(true, {.seconds = 10}));
    clock->advance(1000);
    timer.setRemainingMillis(std::max<int64_t>(*timer.remainingMillis() - 15000, 100));
    timer.updateSecondsRemainingSubject();
    clock->advance(100);
    EXPECT_EQ(events,
        (std::vector<Event>{pub(0, 10000), pub(1000, 9000), pub(1000, 100), pub(1100, 0), done(1100)}));
}

TEST_F(FutureTimerTest, StopwatchCountsUpCallingBackBeforePublishing)
{
    timer.startStopwatch(true, recordTicks());
    clock->advance(2050);
    EXPECT_TRUE(timer.isStopwatch());
    EXPECT_EQ(timer.remainingMillis(), 2000);
    EXPECT_EQ(events, (std::vector<Event>{tick(1000, 1000), pub(1000, 1000), tick(2000, 2000), pub(2000, 2000)}));

    timer.pause();
    clock->advance(5000);
    timer.play();
    clock->advance(1000);
    EXPECT_EQ(events.back(), pub(8050, 3000));
}

TEST_F(FutureTimerTest, StopwatchWithoutStartRunsNothingAndDropsItsCallback)
{
    timer.startStopwatch(false, recordTicks());
    clock->advance(3000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(timer.remainingMillis(), 0);

    timer.play();
    clock->advance(1000);
    EXPECT_EQ(events, std::vector<Event>{pub(4000, 1000)});
}

TEST(FutureTimerOnRealTime, CompletesOnTheEventLoop)
{
    FutureTimer realTime(std::make_unique<QtTickSource>());
    FutureTimer::Instance::Scope installed(realTime);
    FutureTimer &timer = FutureTimer::instance();
    EXPECT_EQ(&timer, &realTime);
    const QFuture<void> completion = timer.setTimer(true, {.millis = 300});
    EXPECT_TRUE(movara::test_support::waitFor(completion, 3000));
    EXPECT_LE(*timer.remainingMillis(), 0);
}

} // namespace
