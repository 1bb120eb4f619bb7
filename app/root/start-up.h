#pragma once

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class IStartedServices;

/// The steps of start-up that reach into the rest of the App, one member each; StartUp decides their
/// order, what is waited for and what may fail.
class IStartUpSteps {
public:
    virtual ~IStartUpSteps() = default;

    /// Initialises the hosted-service client with the deployment's options.
    virtual QFuture<void> initializeHostedServices() = 0;
    virtual void showSplash() = 0;
    /// Sets the root logger's level to all and prints every record from now on.
    virtual void attachConsole() = 0;
    /// Writes the edition configuration.
    virtual void setAssets() = 0;
    virtual QFuture<void> initRemoteConfig() = 0;
    virtual void setAnalyticsDebugging(bool enabled) = 0;
    virtual QFuture<void> setAnalyticsDefaultParameters() = 0;
    /// Sets up the product analytics client when the edition has a token for it.
    virtual QFuture<void> initMixpanel() = 0;
    /// The Amplitude client's build result: true, false or none.
    virtual QFuture<std::optional<bool>> buildAmplitude() = 0;
    virtual QFuture<void> setUpPosthog() = 0;
    /// Sends the toolkit's errors to crash reporting and sets its custom keys.
    virtual void setUpCrashReporting() = 0;
    virtual QFuture<void> getCurrentUser() = 0;
    virtual void fetchNeededData() = 0;
    /// Loads the device preferences and counts this start.
    virtual QFuture<void> loadPreferences() = 0;
    /// The app configuration reads the language stored in the preferences.
    virtual void ensureConfigState() = 0;
    /// Settles once the root view has replaced the splash.
    virtual QFuture<void> showRootView() = 0;
};

/// Takes the App from its entry to the root view in a fixed order behind the splash, printing its timing
/// lines. It never waits for the user and never stops because a background service failed: every service
/// is either started and left to run, or set up in a guarded block that logs its failure and goes on.
class StartUp : public QObject {
    Q_OBJECT
public:
    struct Console {
        /// Writes a line to the console, outside the log records.
        std::function<void(const std::string &)> print;
        /// The wall clock in milliseconds since the epoch.
        std::function<int64_t()> now;
    };
    struct Edition {
        bool isCoachingPlatform = true;
        /// The edition value's name, as in "MOVARA".
        std::string name;
    };

    StartUp(IStartUpSteps &steps, IStartedServices &started, Console console, Edition edition,
            QObject *parent = nullptr);

    /// The entry: prints the start, initialises the hosted-service client and starts startApp without
    /// waiting for it.
    void main();
    /// Settles once the root view has replaced the splash; never fails. Nothing more runs once the object
    /// is gone, so a window closed during start-up ends it.
    QFuture<void> startApp();

signals:
    /// The root view has replaced the splash.
    void finished();

private:
    /// Runs next once the future has settled; a failure is logged at info level with the error's text.
    template <typename T>
    void guardedValue(QFuture<T> future, std::function<void(std::optional<T>)> next);
    void guarded(QFuture<void> future, std::function<void()> next);
    /// Runs a step that throws inside a guard of its own.
    void guarded(const std::function<void()> &step);

    void analyticsSetUp();
    void signedInState();
    void rootView();

    IStartUpSteps &m_steps;
    IStartedServices &m_started;
    Console m_console;
    Edition m_edition;
    int64_t m_s0 = 0;
    int64_t m_s1 = 0;
    int64_t m_s2 = 0;
    std::function<void()> m_done;
};

} // namespace movara
