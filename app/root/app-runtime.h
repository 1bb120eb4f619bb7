#pragma once

#include "root/absent-holders.h"
#include "api/remote_config.h"
#include "root/services/app-services.h"
#include "root/initial-data.loader.h"
#include "root/my-app.state.h"
#include "root/page-warm-up.h"
#include "root/root-view.h"
#include "sdk/service-channel.h"
#include "root/start-up.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QQuickItem;
class QQuickView;

namespace movara {

/// The holders and services start-up starts: those that have joined the App answer for themselves, the
/// others settle at once as absent ones do.
class StartedHolders : public AbsentHolders {
public:
    explicit StartedHolders(AppServices &services) : m_services(services) {}
    QFuture<void> backfillPersonalRecords() override;
    QFuture<void> bootstrapRepClassifierCatalog() override;
    void ensureScheduleStatusCache() override;
    QFuture<void> initializeNotifications() override;
    QFuture<void> initializePushMessaging() override;
    QFuture<void> initRecordingUploadQueue() override;
    QFuture<void> loadRecentWorkouts(const std::string &uid) override;
    QFuture<void> loadUnfinishedWorkout() override;
    QFuture<void> persistUnfinishedWorkout() override;

private:
    AppServices &m_services;
};

/// What the App keeps for as long as its view lives: the services, the root view, the holders start-up
/// starts, and start-up itself, whose steps it carries out. Goes with the view; start-up stops with it.
class AppRuntime : public QObject, public IStartUpSteps {
    Q_OBJECT
public:
    AppRuntime(std::unique_ptr<embedding::BinaryMessenger> messenger, const Edition &edition, QQuickView &view,
               QQuickItem *place = nullptr);
    ~AppRuntime() override;

    /// Starts compiling the root view, then runs the entry and start-up; returns at once.
    void start();

    AppServices &services() { return m_services; }
    RootView &rootView() { return m_rootView; }
    StartUp &startUp() { return m_startUp; }
    /// The root view's state once start-up has shown it; none before.
    MyAppState *myApp() const { return m_myApp; }

    QFuture<void> initializeHostedServices() override;
    void showSplash() override;
    void attachConsole() override;
    void setAssets() override;
    QFuture<void> initRemoteConfig() override;
    void setAnalyticsDebugging(bool enabled) override;
    QFuture<void> setAnalyticsDefaultParameters() override;
    QFuture<void> initMixpanel() override;
    QFuture<std::optional<bool>> buildAmplitude() override;
    QFuture<void> setUpPosthog() override;
    void setUpCrashReporting() override;
    QFuture<void> getCurrentUser() override;
    void fetchNeededData() override;
    QFuture<void> loadPreferences() override;
    void ensureConfigState() override;
    QFuture<void> showRootView() override;

    /// Writes a line to the console, outside the log records.
    static void print(const std::string &line);

private:
    void openLink(const QString &address) const;
    /// Once the root view is on the screen, reads the pages a signed-in user opens next in the background.
    void warmNextPages();
    /// Notes whether this start is signed in, for the next one to read its first pages ahead, when it has
    /// something new to note.
    void writeSignedInNote();

    std::unique_ptr<embedding::BinaryMessenger> m_messenger;
    AppServices m_services;
    QQuickView &m_view;
    RootView m_rootView;
    PageWarmUp m_pageWarmUp;
    bool m_rootDrawn = false;
    std::optional<bool> m_signedInToNote;
    StartedHolders m_holders;
    InitialDataLoader m_initialData;
    remote_config::RemoteConfigSession m_remoteConfig;
    ServiceChannel m_core;
    ServiceChannel m_amplitude;
    Logger::Subscription m_console;
    QPointer<MyAppState> m_myApp;
    StartUp m_startUp;
};

} // namespace movara
