#include "api/analytics-logging.h"
#include "api/backend-clients.h"
#include "fake-services.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::FakeServices;

namespace {

class AnalyticsLoggingTest : public ::testing::Test {
protected:
    std::string failingMethod;
    FakeServices fake{{"product", "hosted", "session", "crash"},
                      [this](const std::string &, const std::string &method, const Json &) -> Json {
                          if (method == failingMethod)
                              throw embedding::PlatformException("unavailable", "down");
                          return Json();
                      }};
    ServiceChannel product{fake.app, "product"}, hosted{fake.app, "hosted"}, session{fake.app, "session"},
        crash{fake.app, "crash"};
    std::vector<LogRecord> logged;
    Logger::Subscription listener = Logger::listen([this](const LogRecord &r) { logged.push_back(r); });
    BackendClients previous = backendClients();

    void SetUp() override { install(true); }
    void TearDown() override { backendClients() = previous; }

    void install(bool withOptionalServices)
    {
        backendClients().productAnalytics = withOptionalServices ? &product : nullptr;
        backendClients().sessionAnalytics = withOptionalServices ? &session : nullptr;
        backendClients().hostedAnalytics = &hosted;
        backendClients().crashReporting = &crash;
    }

    void settle() { movara::test_support::drainEvents(); }
};

TEST_F(AnalyticsLoggingTest, FansEachEventOutInOrderAndAFailingServiceStopsNoOther)
{
    failingMethod = "track";
    analytics::logSavedRoutine("r1", "Legs");
    settle();
    EXPECT_EQ(fake.callNames(),
              (std::vector<std::string>{"product track", "hosted logEvent", "session capture", "crash log"}));
    EXPECT_EQ(fake.calls[1]["arguments"], (Json{{"name", "Saved Routine"}, {"parameters", {{"routineId", "r1"}, {"routineName", "Legs"}}}}));
    EXPECT_EQ(fake.calls[3]["arguments"]["message"], "Saved Routine");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, LogLevel::severe);
    EXPECT_TRUE(logged[0].message.starts_with("Caught Exception reporting to mixpanel: Saved Routine"));
}

TEST_F(AnalyticsLoggingTest, WithoutProductOrSessionAnalyticsTheOthersStillGetTheEvent)
{
    install(false);
    analytics::logEmailSubmitted();
    settle();
    EXPECT_EQ(fake.callNames(), (std::vector<std::string>{"hosted logEvent", "crash log"}));
    fake.calls.clear();
    analytics::logQuestionnairePageShown(std::nullopt);
    analytics::logQuestionnairePageAnswer("Goals");
    settle();
    EXPECT_EQ(fake.callNames(), (std::vector<std::string>{"hosted logEvent", "crash log"}));
    EXPECT_EQ(fake.calls[0]["arguments"]["name"], "Goals answered");
    EXPECT_TRUE(logged.empty()) << "an absent service is skipped without a log line";
}

TEST_F(AnalyticsLoggingTest, UserIdentityAndCaughtExceptions)
{
    analytics::setAnalyticsUserId(std::nullopt, std::nullopt);
    settle();
    EXPECT_EQ(fake.callNames(), std::vector<std::string>{"hosted setUserId"});
    EXPECT_TRUE(fake.calls[0]["arguments"]["id"].is_null());

    fake.calls.clear();
    analytics::setAnalyticsUserId("u1", "ann@example.com");
    settle();
    EXPECT_EQ(fake.callNames(), (std::vector<std::string>{"hosted setUserId", "crash setUserIdentifier", "product identify",
                                                          "crash setCustomKey", "product peopleSet", "session identify"}));

    fake.calls.clear();
    analytics::reportCaughtException("initializeNotifications", "boom", "#0 main", false);
    settle();
    EXPECT_EQ(fake.callNames(), (std::vector<std::string>{"crash log", "product track", "session capture", "crash recordError"}));
    EXPECT_EQ(fake.calls[2]["arguments"]["properties"]["fatal"], "false");
    EXPECT_EQ(fake.calls[0]["arguments"]["message"], "Caught Exception: initializeNotifications");
}

TEST_F(AnalyticsLoggingTest, MeasuredFutureLogsItsTimeOrItsFailure)
{
    auto measured = analytics::measuredFuture(QtFuture::makeReadyFuture(7), "Fetch User");
    settle();
    EXPECT_EQ(measured.result(), 7);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].message.starts_with("FUTURE Fetch User TOOK "));

    QPromise<int> promise;
    auto failing = analytics::measuredFuture(promise.future(), "Fetch Routine");
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error("gone")));
    promise.finish();
    settle();
    EXPECT_THROW(failing.waitForFinished(), std::runtime_error);
    EXPECT_EQ(logged.back().message, "FUTURE Fetch Routine FAILED gone");
    EXPECT_EQ(logged.back().level, LogLevel::warning);
}

} // namespace

TEST_F(AnalyticsLoggingTest, WorkoutEventsNameTheWorkoutAndItsDuration)
{
    install(false);
    auto workout = Workout::fromJson(Json::parse(R"({"id":"w1","name":"Ride","workoutType":"CARDIO","cardioType":"rowing",)"
                                                 R"("routineId":"r1","startedAt":1000,"finishedAt":61000})"));
    auto stopped = Workout::fromJson(Json::parse(R"({"id":"w2","name":"Legs","startedAt":1000})"));
    analytics::logWorkoutStarted(workout);
    analytics::logWorkoutStarted(stopped);
    analytics::logWorkoutFinished(workout);
    analytics::logWorkoutStopped(stopped);
    settle();
    // The crash log of an event follows once the hosted service has it, so events interleave across services.
    std::vector<Json> hostedEvents;
    for (const Json &call : fake.calls)
        if (call["channel"] == "hosted")
            hostedEvents.push_back(call["arguments"]);
    ASSERT_EQ(hostedEvents.size(), 4u);
    auto parameters = [&](size_t i) { return nlohmann::json::parse(hostedEvents[i]["parameters"].dump()); };
    EXPECT_EQ(hostedEvents[0]["name"], "Workout Started");
    EXPECT_EQ(parameters(0), nlohmann::json::parse(R"({"routineId":"r1","routineName":"","workoutId":"w1",)"
                                                   R"("workoutName":"Ride","workoutType":"CARDIO","cardioType":"rowing"})"));
    EXPECT_EQ(parameters(1)["workoutType"], "SETS_AND_REPS");
    EXPECT_EQ(parameters(1)["cardioType"], "");
    EXPECT_EQ(hostedEvents[2]["name"], "Workout Finished");
    EXPECT_EQ(parameters(2)["workoutDuration"], 60000);
    EXPECT_FALSE(parameters(2).contains("workoutType"));
    EXPECT_EQ(hostedEvents[3]["name"], "Workout Stopped");
    // Stopped before finishing: no negative duration against the missing finish.
    EXPECT_EQ(parameters(3)["workoutDuration"], 0);
}
