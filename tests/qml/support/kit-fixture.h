#pragma once

#include "support/done-recorder.h"

#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/cardio/ftms-workout-chart.h"
#include "components/shared/notifications/notification-status.view-model.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace movara::test_support {

/// Real view models of the kit over fakes that a view test sets and reads: what was chosen or opened is
/// listed in `done`.
class KitFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;
    ~KitFixture() override
    {
        if (m_appBarSet)
            AppBarState::current().setServices({});
    }

    /// A notification status model whose permission reads as given ("authorized", "denied", "notDetermined").
    Q_INVOKABLE movara::NotificationStatusViewModel *notificationStatus(const QString &status)
    {
        const NotificationStatus value = status == "denied"       ? NotificationStatus::denied
                                         : status == "authorized" ? NotificationStatus::authorized
                                                                  : NotificationStatus::notDetermined;
        return new NotificationStatusViewModel(
            NotificationStatusServices{
                .getNotificationStatus = [value] { return QtFuture::makeReadyFuture(value); },
                .openAppSettings = [this] { record("settings"); return QtFuture::makeReadyFuture(); },
                .application = nullptr,
            },
            this);
    }

    Q_INVOKABLE movara::ProfileSettingsMenuViewModel *profileMenu(bool signedIn, bool showShare)
    {
        const auto note = [this](const char *what) { return [this, what] { record(what); }; };
        return new ProfileSettingsMenuViewModel(
            ProfileSettingsMenuServices{
                .hasUser = [signedIn] { return signedIn; },
                .isSignedIn = [signedIn] { return signedIn; },
                .openEditProfile = note("edit-profile"),
                .openSupport = note("support"),
                .writeReview = [this] { record("review"); return QtFuture::makeReadyFuture(); },
                .share = [this](const QString &text, const QRectF &) { record("share " + text); },
                .shareMessage = [] { return QStringLiteral("Train with us"); },
                .openSettings = note("settings"),
                .logout = [] { return QtFuture::makeReadyFuture(); },
                .openLanding = note("landing"),
                .dialogs = nullptr,
            },
            showShare, this);
    }

    /// Gives the app bar state that the views read (the process's one) services over this fixture.
    Q_INVOKABLE void installAppBar()
    {
        m_appBarSet = true;
        AppBarState::current().setServices(AppBarState::Services{
            .organizationName = {},
            .isCoach = [this] { return m_coach; },
            .isCoachingPlatform = [] { return false; },
            .openDashboard = [this] { record("dashboard"); },
            .openAllMessages = {},
            .tabTitles = {},
        });
    }
    Q_INVOKABLE void setCoach(bool coach)
    {
        m_coach = coach;
        AppBarState::current().refresh();
    }

    /// A power chart of samples given as seconds after the start and watts, in that order.
    Q_INVOKABLE movara::FtmsWorkoutChartModel *powerChart(const QVariantList &seconds, const QVariantList &watts)
    {
        std::vector<FtmsWorkoutDataPoint> samples;
        for (qsizetype i = 0; i < seconds.size() && i < watts.size(); ++i) {
            FtmsWorkoutDataPoint sample;
            sample.timestamp = DateTime::localFromMs(1'700'000'000'000 + static_cast<int64_t>(seconds[i].toDouble() * 1000));
            sample.power = watts[i].toLongLong();
            samples.push_back(sample);
        }
        return new FtmsWorkoutChartModel(
            samples, [](const FtmsWorkoutDataPoint &s) { return static_cast<double>(s.power.value_or(0)); },
            [](double v) { return QString::number(v); }, [](double v) { return QString::number(v) + " W"; }, this);
    }

private:
    bool m_appBarSet = false;
    bool m_coach = false;
};

} // namespace movara::test_support
