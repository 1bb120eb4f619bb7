#include "root/start-up.h"

#include "root/absent-holders.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

template <typename T = void> QFuture<T> failedFuture(const char *what)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error(what)));
    promise.finish();
    return promise.future();
}

/// Records every step, console line and printed log record in one list, in the order they happen; the
/// steps named in `failing` fail with "<step> failed".
class FakeSteps : public IStartUpSteps, public AbsentHolders {
public:
    std::vector<std::string> events;
    std::set<std::string> failing;
    std::optional<bool> amplitudeBuilt = true;
    bool listening = false;
    Logger::Subscription subscription = Logger::listen([this](const LogRecord &record) {
        if (listening)
            events.push_back("log " + formatLogRecord(record));
    });

    void step(const std::string &name) { events.push_back(name); }
    template <typename T = void> QFuture<T> result(const std::string &name, T value)
    {
        step(name);
        return failing.count(name) ? failedFuture<T>((name + " failed").c_str()) : QtFuture::makeReadyFuture(std::move(value));
    }
    QFuture<void> done(const std::string &name)
    {
        step(name);
        return failing.count(name) ? failedFuture((name + " failed").c_str()) : QtFuture::makeReadyFuture();
    }

    QFuture<void> initializeHostedServices() override { return done("initializeHostedServices"); }
    void showSplash() override { step("showSplash"); }
    void attachConsole() override
    {
        step("attachConsole");
        listening = true;
    }
    void setAssets() override { step("setAssets"); }
    QFuture<void> initRemoteConfig() override { return done("initRemoteConfig"); }
    void setAnalyticsDebugging(bool enabled) override { step(enabled ? "analyticsDebugging on" : "analyticsDebugging off"); }
    QFuture<void> setAnalyticsDefaultParameters() override { return done("setAnalyticsDefaultParameters"); }
    QFuture<void> initMixpanel() override { return done("initMixpanel"); }
    QFuture<std::optional<bool>> buildAmplitude() override { return result("buildAmplitude", amplitudeBuilt); }
    QFuture<void> setUpPosthog() override { return done("setUpPosthog"); }
    void setUpCrashReporting() override
    {
        step("setUpCrashReporting");
        if (failing.count("setUpCrashReporting"))
            throw std::runtime_error("setUpCrashReporting failed");
    }
    QFuture<void> getCurrentUser() override { return done("getCurrentUser"); }
    void fetchNeededData() override { step("fetchNeededData"); }
    QFuture<void> loadPreferences() override { return done("loadPreferences"); }
    void ensureConfigState() override { step("ensureConfigState"); }
    QFuture<void> showRootView() override { return done("showRootView"); }

    QFuture<void> bootstrapRepClassifierCatalog() override { return done("bootstrapRepClassifierCatalog"); }
    QFuture<void> startVideoCache() override { return done("startVideoCache"); }
    QFuture<void> initializeNotifications() override { return done("initializeNotifications"); }
    QFuture<void> initializePushMessaging() override { return done("initializePushMessaging"); }
};

struct StartUpFixture {
    FakeSteps steps;
    int64_t clock = 1000;
    StartUp startUp{steps, steps,
                    StartUp::Console{.print = [this](const std::string &line) { steps.events.push_back("print " + line); },
                                     .now = [this] { return clock += 7; }},
                    StartUp::Edition{.isCoachingPlatform = true, .name = "MOVARA"}};

    std::vector<std::string> run()
    {
        const auto level = Logger::rootLevel();
        Logger::setRootLevel(LogLevel::all);
        startUp.main();
        drainEvents();
        Logger::setRootLevel(level);
        return steps.events;
    }
};

/// The events without the measurements' own log records, which carry timings of their own.
std::vector<std::string> withoutMeasurements(const std::vector<std::string> &events)
{
    std::vector<std::string> kept;
    for (const auto &event : events) {
        if (event.find("ExampleLogger: FUTURE ") == std::string::npos)
            kept.push_back(event);
    }
    return kept;
}

bool contains(const std::vector<std::string> &events, const std::string &event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

bool anyContains(const std::vector<std::string> &events, const std::string &part)
{
    return std::any_of(events.begin(), events.end(), [&](const std::string &e) { return e.find(part) != std::string::npos; });
}

} // namespace

TEST(StartUp, RunsItsStepsInOrderWithTheTimingLinesAndShowsTheRootViewLast)
{
    StartUpFixture f;
    const auto events = withoutMeasurements(f.run());
    const std::vector<std::string> expected{
        "print MOVARA START",
        "print MOVARA FIREBASE INIT",
        "initializeHostedServices",
        "print START UP TOOK # MS",
        "print Main Called",
        // "Called Main Method" is logged before anything listens, and so is never printed.
        "showSplash",
        "attachConsole",
        "setAssets",
        "initRemoteConfig",
        "bootstrapRepClassifierCatalog",
        "startVideoCache",
        "analyticsDebugging off",
        "setAnalyticsDefaultParameters",
        "initializeNotifications",
        "initializePushMessaging",
        "initMixpanel",
        "buildAmplitude",
        "log INFO: ExampleLogger: Amplitude is built: true",
        "setUpPosthog",
        "setUpCrashReporting",
        "print STARTUP TOOK # MS",
        "getCurrentUser",
        "fetchNeededData",
        "print INITIAL DATA TOOK #",
        "loadPreferences",
        "ensureConfigState",
        "log INFO: ExampleLogger: Called Run Method MOVARA-Prod",
        "log INFO: ExampleLogger: FINISH STARTUP TOOK # MS",
        "showRootView",
    };
    std::vector<std::string> numbered;
    const std::regex number("(TOOK )\\d+");
    for (const auto &event : events)
        numbered.push_back(std::regex_replace(event, number, "$1#"));
    EXPECT_EQ(numbered, expected);
}

TEST(StartUp, MeasuresTheUserFetchOnlyOnTheCoachingPlatform)
{
    for (const bool coaching : {true, false}) {
        FakeSteps steps;
        StartUp startUp(steps, steps, StartUp::Console{.print = [](const std::string &) {}, .now = [] { return 0; }},
                        StartUp::Edition{.isCoachingPlatform = coaching, .name = "MOVARA"});
        const auto level = Logger::rootLevel();
        Logger::setRootLevel(LogLevel::all);
        startUp.main();
        drainEvents();
        Logger::setRootLevel(level);
        EXPECT_EQ(contains(steps.events, "getCurrentUser"), coaching);
        EXPECT_EQ(anyContains(steps.events, "ExampleLogger: FUTURE  GET USER TOOK "), coaching);
        EXPECT_EQ(steps.events.back(), "showRootView");
    }
}

struct FailureCase {
    const char *step;
    /// What start-up prints or logs about it; empty when it says nothing.
    const char *reported;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.step;
}

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartUpFailure, IsReportedAsTheStepSaysAndStartUpGoesOnToTheRootView)
{
    StartUpFixture f;
    f.steps.failing = {GetParam().step};
    const auto events = f.run();
    EXPECT_EQ(events.back(), "showRootView");
    EXPECT_TRUE(anyContains(events, "log INFO: ExampleLogger: FINISH STARTUP TOOK "));
    const std::string reported = GetParam().reported;
    const std::string failure = std::string(GetParam().step) + " failed";
    std::vector<std::string> reports;
    for (const auto &event : withoutMeasurements(events))
        if (event.find(failure) != std::string::npos)
            reports.push_back(event);
    if (reported.empty())
        EXPECT_TRUE(reports.empty()) << "a failing preference load is not reported";
    else
        EXPECT_EQ(reports, std::vector<std::string>{reported});
}

INSTANTIATE_TEST_SUITE_P(
    , StartUpFailure,
    ::testing::Values(FailureCase{"initializeHostedServices", "print !!Firebase init error: initializeHostedServices failed"},
                      FailureCase{"startVideoCache", "log INFO: ExampleLogger: startVideoCache failed"},
                      FailureCase{"initMixpanel", "log INFO: ExampleLogger: initMixpanel failed"},
                      FailureCase{"buildAmplitude", "log INFO: ExampleLogger: buildAmplitude failed"},
                      FailureCase{"setUpPosthog", "log INFO: ExampleLogger: setUpPosthog failed"},
                      FailureCase{"setUpCrashReporting", "log INFO: ExampleLogger: setUpCrashReporting failed"},
                      FailureCase{"getCurrentUser", "log INFO: ExampleLogger: getCurrentUser failed"},
                      FailureCase{"initRemoteConfig", "log WARNING: ExampleLogger: Remote configuration failed: initRemoteConfig failed"},
                      FailureCase{"loadPreferences", ""}));

TEST(StartUp, PrintsTheAmplitudeBuildResultAsTrueFalseOrNull)
{
    for (const auto &[built, text] : std::vector<std::pair<std::optional<bool>, std::string>>{
             {true, "true"}, {false, "false"}, {std::nullopt, "null"}}) {
        StartUpFixture f;
        f.steps.amplitudeBuilt = built;
        EXPECT_TRUE(contains(f.run(), "log INFO: ExampleLogger: Amplitude is built: " + text)) << text;
    }
}

TEST(StartUp, StopsWhereItIsWhenItGoesBeforeTheRootView)
{
    // The video cache answers only after the window has closed.
    class SlowVideoCache : public FakeSteps {
    public:
        QPromise<void> cache;
        QFuture<void> startVideoCache() override
        {
            step("startVideoCache");
            cache.start();
            return cache.future();
        }
    } slow;
    auto startUp = std::make_unique<StartUp>(slow, slow, StartUp::Console{.print = [](const std::string &) {}, .now = [] { return 0; }},
                                             StartUp::Edition{.isCoachingPlatform = true, .name = "MOVARA"});
    QFuture<void> finished = startUp->startApp();
    drainEvents();
    ASSERT_EQ(slow.events.back(), "startVideoCache");
    startUp.reset();
    slow.cache.finish();
    drainEvents();
    EXPECT_EQ(slow.events.back(), "startVideoCache") << "nothing runs after start-up has gone";
    EXPECT_FALSE(contains(slow.events, "showRootView"));
    EXPECT_TRUE(finished.isCanceled()) << "whoever waited for start-up learns that it ended unfinished";
}
