#include "root/start-up.h"

#include "api/analytics-logging.h"
#include "blocs/start-up-holders.interface.h"
#include "logging/start-up-trace.h"
#include "utils/when-done.h"

#include <QPromise>

#include <memory>

namespace movara {

namespace {

std::string since(int64_t from, int64_t to)
{
    return std::to_string(to - from);
}

template <typename Future> struct FutureValue;
template <typename T> struct FutureValue<QFuture<T>> {
    using type = T;
};

/// The future a step gives, or a failed one when the step throws before it has one to give.
template <typename Start> auto attempt(Start start) -> decltype(start())
{
    try {
        return start();
    } catch (...) {
        QPromise<typename FutureValue<decltype(start())>::type> failed;
        failed.start();
        failed.setException(std::current_exception());
        failed.finish();
        return failed.future();
    }
}

} // namespace

StartUp::StartUp(IStartUpSteps &steps, IStartedServices &started, Console console, Edition edition, QObject *parent)
    : QObject(parent), m_steps(steps), m_started(started), m_console(std::move(console)), m_edition(std::move(edition))
{
}

void StartUp::main()
{
    m_console.print("MOVARA START");
    const int64_t t0 = m_console.now();
    const auto startAppAfter = [this, t0] {
        traceStartUp("start-up: hosted services initialised");
        m_console.print("START UP TOOK " + since(t0, m_console.now()) + " MS");
        (void)startApp();
    };
    const auto initFailed = [this, startAppAfter](const std::exception &error) {
        m_console.print(std::string("!!Firebase init error: ") + error.what());
        startAppAfter();
    };
    m_console.print("MOVARA FIREBASE INIT");
    whenDone(this, analytics::measuredFuture(attempt([this] { return m_steps.initializeHostedServices(); }), "Init Fi"),
             startAppAfter, initFailed);
}

template <typename T>
void StartUp::guardedValue(QFuture<T> future, std::function<void(std::optional<T>)> next)
{
    whenDone(this, std::move(future), [next](T value) { next(std::move(value)); },
             [next](const std::exception &error) {
                 log().info(error.what());
                 next(std::nullopt);
             });
}

void StartUp::guarded(QFuture<void> future, std::function<void()> next)
{
    whenDone(this, std::move(future), next, [next](const std::exception &error) {
        log().info(error.what());
        next();
    });
}

void StartUp::guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &error) {
        log().info(error.what());
    }
}

QFuture<void> StartUp::startApp()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_done = [this, promise] {
        promise->finish();
        emit finished();
    };

    m_console.print("Main Called");
    m_s0 = m_console.now();
    // Dropped: nothing listens to the log yet.
    log().info("Called Main Method");
    m_steps.showSplash();
    m_steps.attachConsole();
    guarded([this] { m_steps.setAssets(); });
    // Started and left to run: these may settle after the root view is shown.
    guarded([this] { leaveRunning(this, m_steps.initRemoteConfig(), "Remote configuration"); });
    guarded([this] {
        leaveRunning(this, m_started.bootstrapRepClassifierCatalog(), "Loading the repetition classifiers");
    });
    guarded(attempt([this] { return m_started.startVideoCache(); }), [this] {
        traceStartUp("start-up: video cache started");
        guarded([this] { m_steps.setAnalyticsDebugging(false); });
        guarded([this] { leaveRunning(this, m_steps.setAnalyticsDefaultParameters(), "The analytics defaults"); });
        guarded([this] { leaveRunning(this, m_started.initializeNotifications(), "Local notifications"); });
        guarded([this] { leaveRunning(this, m_started.initializePushMessaging(), "Push messaging"); });
        analyticsSetUp();
    });
    return promise->future();
}

void StartUp::analyticsSetUp()
{
    // Each service in a guarded block of its own, one after the other.
    guarded(attempt([this] { return m_steps.initMixpanel(); }), [this] {
        guardedValue<std::optional<bool>>(attempt([this] { return m_steps.buildAmplitude(); }), [this](std::optional<std::optional<bool>> built) {
            if (built)
                log().info(std::string("Amplitude is built: ") + (!*built ? "null" : **built ? "true" : "false"));
            guarded(attempt([this] { return m_steps.setUpPosthog(); }), [this] {
                guarded([this] { m_steps.setUpCrashReporting(); });
                traceStartUp("start-up: analytics and crash reporting set up");
                m_s1 = m_console.now();
                m_console.print("STARTUP TOOK " + since(m_s0, m_s1) + " MS");
                signedInState();
            });
        });
    });
}

void StartUp::signedInState()
{
    const auto afterUser = [this] {
        traceStartUp("start-up: current user known");
        guarded([this] { m_steps.fetchNeededData(); });
        m_s2 = m_console.now();
        m_console.print("INITIAL DATA TOOK " + since(m_s1, m_s2));
        // A failing load keeps the defaults and leaves the start count as it is; nothing is reported.
        whenDone(this, attempt([this] { return m_steps.loadPreferences(); }), [this] { rootView(); }, [this](const std::exception &) { rootView(); });
    };
    if (!m_edition.isCoachingPlatform) {
        afterUser();
        return;
    }
    // Without the user record the app starts all the same, as signed out or with the record to come.
    guarded(analytics::measuredFuture(attempt([this] { return m_steps.getCurrentUser(); }), " GET USER"), afterUser);
}

void StartUp::rootView()
{
    traceStartUp("start-up: preferences loaded");
    guarded([this] { m_steps.ensureConfigState(); });
    log().info("Called Run Method " + m_edition.name + "-Prod");
    log().info("FINISH STARTUP TOOK " + since(m_s2, m_console.now()) + " MS");
    whenDone(this, attempt([this] { return m_steps.showRootView(); }), [this] { m_done(); }, [this](const std::exception &error) {
        log().severe(std::string("The root view could not be shown: ") + error.what());
        m_done();
    });
}

} // namespace movara
