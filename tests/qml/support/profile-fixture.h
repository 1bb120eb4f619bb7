#pragma once

#include "support/done-recorder.h"
#include "../../support/fake-preferences.h"

#include "components/pages/app-settings-page/app-settings-page.view-model.h"
#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/pages/profile-page/profile-page.view-model.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "components/shared/reminders/workout-reminder-input.view-model.h"
#include "utils/app-settings.h"

#include <QPointer>

namespace movara::test_support {

/// The profile tab, the profile editor, the settings page and the reminder input over a user record, the
/// device preferences in memory and fakes that list what they were asked to do in `done`.
class ProfileFixture : public DoneRecorder {
    Q_OBJECT
public:
    explicit ProfileFixture(QObject *parent = nullptr) : DoneRecorder(parent)
    {
        m_user.uid = "me";
        m_user.username = "anna";
        m_user.email = "anna@example.org";
    }

    /// An athlete, or a coach with an organisation on the coaching platform.
    Q_INVOKABLE QObject *profilePage(bool coach)
    {
        if (coach) {
            m_user.isCoach = true;
            m_user.organizationId = "org";
        }
        ProfilePageViewModel::Services s;
        s.uid = [] { return std::optional<std::string>("me"); };
        s.user = [this]() -> const User * { return &m_user; };
        s.organizationName = [] { return std::optional<std::string>("Northside Strength"); };
        s.personalProgram = [this] { return m_personalProgram; };
        s.isCoachingPlatform = coach;
        s.relationalBackend = true;
        s.personalRoutines = [] { return std::vector<ProfilePageViewModel::RoutinePtr>(); };
        s.routinesLoaded = [] { return true; };
        s.fetchPersonalRoutines = [] { return QtFuture::makeReadyFuture(std::vector<ProfilePageViewModel::RoutinePtr>()); };
        s.fetchFavoriteRoutines = s.fetchPersonalRoutines;
        s.openAffiliateDashboard = [this](const std::string &) { record("affiliate"); };
        s.openModeratorDashboard = [this] { record("moderator"); };
        s.openCoachingDashboard = [this] { record("coaching"); };
        s.openCommunity = [this] { record("community"); };
        s.openLanding = [this] { record("landing"); };
        s.showNotSignedIn = [this] { record("notSignedIn"); };
        s.createProgram = [](const std::string &) { return std::make_shared<SequentialSchedule>(); };
        s.editProgram = [this](const ProfilePageViewModel::SchedulePtr &) {
            record("nameProgram");
            return QtFuture::makeReadyFuture(false);
        };
        s.openProgram = [](const ProfilePageViewModel::SchedulePtr &) { return QtFuture::makeReadyFuture(); };
        s.openCreateRoutine = [this] { record("createRoutine"); };
        s.openWorkoutGenerator = [this] { record("generator"); };
        s.openRoutineList = [this](const std::string &source, bool) { record(QString::fromStdString("list:" + source)); };
        s.openNutrition = [this] { record("nutrition"); };
        auto *page = new ProfilePageViewModel(std::move(s), this);
        // The routine cache has published before, as the page's listener hears at once.
        page->routinesPublished();
        return page;
    }

    /// A personal program made from a questionnaire, with one goal journey of one step per name.
    Q_INVOKABLE void givePersonalProgramJourneys(const QStringList &names)
    {
        m_personalProgram = std::make_shared<SequentialSchedule>();
        m_personalProgram->questionnaire = Json::object();
        m_personalProgram->goalJourneys.emplace();
        for (const QString &name : names) {
            GoalJourney journey;
            journey.id = name.toStdString();
            journey.name = name.toStdString();
            journey.isGoal = true;
            GoalJourneyItem step;
            step.id = name.toStdString() + "-step";
            step.name = name.toStdString() + " step";
            step.type = "BASE_EXERCISE";
            journey.exercises.emplace();
            journey.exercises->push_back({*step.id, step});
            m_personalProgram->goalJourneys->push_back({name.toStdString(), journey});
        }
    }

    Q_INVOKABLE void dropPersonalProgram() { m_personalProgram.reset(); }

    Q_INVOKABLE QObject *accountMenu()
    {
        return new ProfileSettingsMenuViewModel(
            ProfileSettingsMenuServices{
                .hasUser = [] { return true; },
                .isSignedIn = [] { return true; },
                .openEditProfile = [this] { record("editProfile"); },
                .openSupport = [this] { record("support"); },
                .writeReview = [] { return QtFuture::makeReadyFuture(); },
                .share = [](const QString &, const QRectF &) {},
                .shareMessage = [] { return QString(); },
                .openSettings = [this] { record("settings"); },
                .logout = [] { return QtFuture::makeReadyFuture(); },
                .openLanding = [] {},
                .dialogs = nullptr,
            },
            true, this);
    }

    Q_INVOKABLE QObject *editProfilePage(int weight, bool lbs)
    {
        m_user.weight = weight;
        m_user.useLbs = false;
        m_settings.setUseLbs(lbs);
        return new EditProfilePageViewModel(
            EditProfilePageViewModel::Services{
                .user = [this]() -> User * { return &m_user; },
                .isCurrentUser = true,
                .deviceUsesLbs = [this] { return m_settings.useLbs(); },
                .deviceUsesInch = [this] { return m_settings.useInch(); },
                .setDeviceUsesLbs = [this](bool value) { m_settings.setUseLbs(value); },
                .setDeviceUsesInch = [this](bool value) { m_settings.setUseInch(value); },
                .pickImage = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); },
                .uploadImage = [](const QString &) { return QtFuture::makeReadyFuture(QString()); },
                .saveCurrentUser =
                    [this] {
                        record(QStringLiteral("save:%1").arg(m_user.weight.value_or(-1)));
                        return QtFuture::makeReadyFuture();
                    },
                .saveUser = [](const std::string &, const User &) { return QtFuture::makeReadyFuture(); },
                .showError = [this](const QString &title, const QString &) { record("error:" + title); },
                .showSuccess = [this](const QString &message) { record("success:" + message); },
            },
            this);
    }

    Q_INVOKABLE QObject *settingsPage(bool admin)
    {
        AppSettingsPageViewModel::Services s;
        s.settings = &m_settings;
        s.isSignedIn = [] { return true; };
        s.hasUser = [] { return true; };
        s.isAdmin = [admin] { return admin; };
        s.setLocale = [this](const std::optional<std::string> &code) { record(QString::fromStdString("locale:" + code.value_or("none"))); };
        s.applyTheme = [] {};
        s.reminders = reminderServices();
        s.clearUnfinishedWorkoutReminder = [] { return QtFuture::makeReadyFuture(); };
        s.confirmDeleteAccount = [this] {
            record("confirmDelete");
            return QtFuture::makeReadyFuture(false);
        };
        s.deleteAccount = [] { return QtFuture::makeReadyFuture(false); };
        s.logout = [] { return QtFuture::makeReadyFuture(); };
        s.openLanding = [] {};
        s.showDeleteAccountError = [] {};
        s.showNotSignedIn = [] {};
        s.openMlCapture = [this] { record("mlCapture"); };
        s.openMlRepClassifier = [this] { record("mlRep"); };
        return new AppSettingsPageViewModel(std::move(s), this);
    }

    Q_INVOKABLE QObject *reminderInput()
    {
        return new WorkoutReminderInputViewModel(
            WorkoutReminderInputViewModel::Services{
                .reminders = reminderServices(),
                .pickTime = [](QTime) { return QtFuture::makeReadyFuture(std::optional<QTime>(QTime(7, 5))); },
                .requestPermission = [] { return QtFuture::makeReadyFuture(false); },
                .now = [] { return QTime(18, 0); },
                .locale = [] { return QLocale(QLocale::German); },
            },
            this);
    }

    Q_INVOKABLE bool preference(const QString &key) const
    {
        const auto found = m_preferences.values.find(key.toStdString());
        return found != m_preferences.values.end() && std::holds_alternative<bool>(found->second) && std::get<bool>(found->second);
    }
    Q_INVOKABLE QString reminderTime() const { return QString::fromStdString(m_settings.workoutReminderTime().value_or("")); }

private:
    WorkoutReminderSwitch::Services reminderServices()
    {
        return {
            .settings = &m_settings,
            .scheduleNextWorkoutReminders = [this] { record("scheduleReminders"); },
            .clearWorkoutReminderNotification =
                [this] {
                    record("clearReminder");
                    return QtFuture::makeReadyFuture();
                },
        };
    }

    User m_user;
    ProfilePageViewModel::SchedulePtr m_personalProgram;
    FakePreferences m_preferences;
    AppSettings m_settings{m_preferences};
};

} // namespace movara::test_support
