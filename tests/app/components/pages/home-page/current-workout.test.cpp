// The card of the running or unfinished workout over a fake holder and virtual time.
#include "components/pages/home-page/current-workout.view-model.h"

#include "support/event-loop.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <QPromise>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class CurrentWorkoutTest : public ::testing::Test {
protected:
    std::optional<Workout> running;
    CurrentWorkoutViewModel::Runner runner = CurrentWorkoutViewModel::Runner::none;
    std::shared_ptr<movara::test_support::VirtualClock> ticks = std::make_shared<movara::test_support::VirtualClock>();
    std::vector<std::string> calls;
    std::shared_ptr<QPromise<std::optional<bool>>> confirmation;

    void run(const std::string &json, CurrentWorkoutViewModel::Runner kind = CurrentWorkoutViewModel::Runner::player)
    {
        running = Workout::fromJson(Json::parse(json));
        runner = kind;
    }

    std::unique_ptr<CurrentWorkoutViewModel> card()
    {
        CurrentWorkoutViewModel::Services services;
        services.activeWorkout = [this]() -> Workout * { return running ? &*running : nullptr; };
        services.runner = [this] { return runner; };
        services.openWorkoutPage = [this] { calls.push_back("workout page"); };
        services.openCardioWorkoutPage = [this] { calls.push_back("cardio page"); };
        services.confirmDiscard = [this] {
            calls.push_back("confirm");
            confirmation = std::make_shared<QPromise<std::optional<bool>>>();
            confirmation->start();
            return confirmation->future();
        };
        services.cancelWorkout = [this] {
            calls.push_back("cancel");
            running.reset();
            runner = CurrentWorkoutViewModel::Runner::none;
            return QtFuture::makeReadyFuture(true);
        };
        services.nowMs = [this] { return ticks->nowMs; };
        return std::make_unique<CurrentWorkoutViewModel>(services, std::make_unique<movara::test_support::VirtualTickSource>(ticks));
    }

    void answer(std::optional<bool> value)
    {
        confirmation->addResult(value);
        confirmation->finish();
        drainEvents();
    }
};

} // namespace

TEST_F(CurrentWorkoutTest, NoActiveWorkoutShowsNothing)
{
    auto view = card();
    EXPECT_FALSE(view->hasWorkout());
    EXPECT_EQ(view->elapsedText(), "");
    view->openWorkout();
    EXPECT_TRUE(calls.empty());
}

TEST_F(CurrentWorkoutTest, TheElapsedTimeIsRenewedEverySecond)
{
    ticks->nowMs = 1'000'000;
    run(R"({"id":"w","name":"Push Day","startedAt":1000000,"workoutType":"SETS_AND_REPS"})");
    auto view = card();
    int renewals = 0;
    QObject::connect(view.get(), &CurrentWorkoutViewModel::elapsedChanged, [&renewals] { ++renewals; });
    EXPECT_EQ(view->name(), "Push Day");
    EXPECT_EQ(view->elapsedText(), "00:00");
    ticks->advance(3'599'000);
    EXPECT_EQ(renewals, 3599);
    EXPECT_EQ(view->elapsedText(), "59:59");
    ticks->advance(1000);
    EXPECT_EQ(view->elapsedText(), "01:00:00");

    // Once the workout is gone the clock stops.
    running.reset();
    view->refresh();
    EXPECT_FALSE(ticks->active);
}

TEST_F(CurrentWorkoutTest, ACardioWorkoutShowsItsMachine)
{
    const struct {
        const char *cardioType;
        const char *icon;
    } rows[] = {{R"(,"cardioType":"rowing")", "rowing"}, {R"(,"cardioType":"running")", "directions_run"}, {"", "directions_bike"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.icon);
        run(std::string(R"({"id":"c","name":"Row","workoutType":"CARDIO")") + row.cardioType + "}",
            CurrentWorkoutViewModel::Runner::cardioSession);
        auto view = card();
        EXPECT_TRUE(view->isCardio());
        EXPECT_EQ(view->cardioIcon().toStdString(), row.icon);
    }
}

TEST_F(CurrentWorkoutTest, ContinueOpensThePageOfTheRunner)
{
    run(R"({"id":"w","name":"Push Day"})");
    card()->openWorkout();
    run(R"({"id":"c","name":"Row","workoutType":"CARDIO"})", CurrentWorkoutViewModel::Runner::cardioSession);
    card()->openWorkout();
    EXPECT_EQ(calls, (std::vector<std::string>{"workout page", "cardio page"}));
}

TEST_F(CurrentWorkoutTest, OnlyCancelNowThrowsTheWorkoutAway)
{
    run(R"({"id":"w","name":"Push Day"})");
    auto view = card();
    for (const std::optional<bool> kept : {std::optional<bool>(false), std::optional<bool>()}) {
        view->discard();
        answer(kept);
        EXPECT_TRUE(view->hasWorkout());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "confirm"}));

    view->discard();
    answer(true);
    EXPECT_TRUE(view->lastDiscard().isFinished());
    EXPECT_EQ(calls.back(), "cancel");
    EXPECT_FALSE(view->hasWorkout());
}
