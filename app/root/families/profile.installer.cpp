// The profile tab's page on the root, over the account, the schedule cache and the routine holder.
#include "root/my-app.state.h"

#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/content-page/content-filter.h"
#include "components/pages/profile-page/profile-page.view-model.h"
#include "api/functions.h"
#include "api/firestore/users.h"
#include "api/storage.h"
#include "components/pages/app-settings-page/app-settings-page.view-model.h"
#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/pages/nutrition-page/nutrition-program.opener.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/shared/dialogs/notification-permission-dialogs.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "components/shared/reminders/time-of-day-picker.view-model.h"
#include "components/shared/reminders/workout-reminder-input.view-model.h"
#include "i18n/translations.generated.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"

#include <QTime>

namespace movara {

ProfilePageViewModel *MyAppState::makeProfilePage()
{
    AppServices &app = *m_services.app;
    ProfilePageViewModel::Services s;
    s.uid = [&app] { return app.auth().uid(); };
    s.user = [&app]() -> const User * { return app.auth().user() ? &*app.auth().user() : nullptr; };
    s.organizationName = [&app]() -> std::optional<std::string> {
        const auto &organization = app.organization().organization();
        return organization ? organization->name : std::nullopt;
    };
    s.personalProgram = []() -> ProfilePageViewModel::SchedulePtr {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules ? schedules->personalProgram() : nullptr;
    };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.relationalBackend = app.editionGlobals.backend == AppBackend::dataConnect;
    s.personalRoutines = [] { return RoutineState::instance().getPersonalRoutines(); };
    s.routinesLoaded = [] { return RoutineState::instance().routinesLoaded(); };
    s.fetchPersonalRoutines = [] { return RoutineState::instance().fetchPersonalRoutinesAsync(); };
    s.fetchFavoriteRoutines = [] { return RoutineState::instance().fetchFavoriteRoutines(); };
    s.openAffiliateDashboard = [this](const std::string &id) { m_router->navigator()->push(AffiliateDashboardRoute(id)); };
    s.openModeratorDashboard = [this] { m_router->navigator()->push(AdminDashboardRoute()); };
    s.openCoachingDashboard = [this] { m_router->navigator()->replace(CoachingNavigationRoute()); };
    s.openLanding = [this] { m_router->navigator()->replace(LandingRoute()); };
    s.showNotSignedIn = [this] { (void)m_commonDialogs->showNotSignedInDialog(); };
    s.createProgram = [](const std::string &uid) {
        return std::make_shared<SequentialSchedule>(ScheduleStatusState::instance().createSchedule(uid, false));
    };
    // The program's name dialog is a view still to come: until then no name is confirmed and nothing is stored.
    s.editProgram = [this](const ProfilePageViewModel::SchedulePtr &) {
        m_commonDialogs->showUnimplementedDialog();
        return QtFuture::makeReadyFuture(false);
    };
    s.openProgram = [this](const ProfilePageViewModel::SchedulePtr &program) {
        return pushUntilClosed(ScheduleRoute(program->id.value_or(std::string()), {.schedule = program, .initialIsEditing = true}));
    };
    s.openCreateRoutine = [this] { m_router->navigator()->push(CreateRoutineRoute()); };
    s.openWorkoutGenerator = [this] { m_router->navigator()->push(WorkoutGeneratorRoute()); };
    s.openRoutineList = [this](const std::string &source, bool replace) {
        // The list copies the filter when its page is made, which happens within the push.
        FilterOptions filter;
        filter.sources = {source};
        const RoutineListRoute route(std::nullopt, &filter);
        if (replace)
            m_router->navigator()->replace(route);
        else
            m_router->navigator()->push(route);
    };
    s.openNutrition = [this] { openPersonalNutritionProgram(); };

    auto *page = new ProfilePageViewModel(std::move(s));
    connect(&app.auth(), &AuthState::userChanged, page, &ProfilePageViewModel::refresh);
    // The routine cache's latest publication reaches a new page at once.
    RoutineState::instance().routinesSubject().listen(page, [page](int64_t) { page->routinesPublished(); });
    return page;
}

void MyAppState::openPersonalNutritionProgram()
{
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    const SchedulePtr program = schedules ? schedules->personalProgram() : nullptr;
    const Json answers = program && program->questionnaire ? *program->questionnaire : Json::object();
    m_router->navigator()->push(NutritionProgramRoute(answers, [this, program](const Json &edited) {
        // Without a program the edited answers have nowhere to go beyond the page itself.
        if (!program)
            return;
        auto updated = std::make_shared<SequentialSchedule>(*program);
        updated->questionnaire = edited;
        leaveRunning(this, m_services.app->programCreation().savePersonalProgram(updated), "Saving the nutrition answers");
    }));
}

WorkoutReminderSwitch::Services MyAppState::workoutReminderServices()
{
    AppServices &app = *m_services.app;
    return WorkoutReminderSwitch::Services{
        .settings = &app.settings,
        .scheduleNextWorkoutReminders =
            [&app] {
                if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
                    if (const SchedulePtr program = WorkoutReminderSwitch::reminderProgram(schedules->cachedSchedules(),
                                                                                          app.auth().uid()))
                        program->scheduleNextWorkoutReminder();
            },
        .clearWorkoutReminderNotification = [&app] { return app.notifications.clearWorkoutReminderNotification(); },
    };
}

std::unique_ptr<WorkoutReminderInputViewModel> MyAppState::makeWorkoutReminderInput()
{
    return std::make_unique<WorkoutReminderInputViewModel>(workoutReminderInputServices());
}

WorkoutReminderInputViewModel::Services MyAppState::workoutReminderInputServices()
{
    AppServices &app = *m_services.app;
    return WorkoutReminderInputViewModel::Services{
        .reminders = workoutReminderServices(),
        .pickTime = [this](QTime initial) { return showTimeOfDayDialog(initial); },
        .requestPermission =
            [this, &app] {
                auto dialogs = std::make_shared<NotificationPermissionDialogs>(*m_commonDialogs);
                const std::string reason =
                    Texts::instance().app()->notifications()->reasons()->workoutReminder().toStdString();
                return app.notificationPermission(*dialogs).requestNotificationsWithReason(this, reason).then(
                    [dialogs](bool allowed) { return allowed; });
            },
        .now = [] { return QTime::currentTime(); },
        .locale = [] { return QLocale(); },
    };
}

QFuture<std::optional<QTime>> MyAppState::showTimeOfDayDialog(QTime initial)
{
    const QLocale locale;
    auto *picker = new TimeOfDayPickerViewModel(initial, TimeOfDayPickerViewModel::localeUses12Hour(locale),
                                                {locale.amText(), locale.pmText()});
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/reminders/TimeOfDayDialog.qml"));
    request.bodyModel = picker;
    request.buttons = {DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{Texts::instance().app()->general()->save(), DialogButtonStyle::FilledAccent, true}};
    return m_dialogs.show(std::move(request)).outcome.then(continuationAnchor(), [picker](const DialogOutcome &outcome) {
        picker->deleteLater();
        return outcome.value.toBool() ? std::optional<QTime>(picker->time()) : std::nullopt;
    });
}

QFuture<void> MyAppState::openEditProfile()
{
    AppServices &app = *m_services.app;
    if (!app.auth().hasUser())
        return QtFuture::makeReadyFuture();
    auto *model = new EditProfilePageViewModel(EditProfilePageViewModel::Services{
        .user = [&app]() -> User * { return app.auth().user() ? &*app.auth().user() : nullptr; },
        .isCurrentUser = true,
        .deviceUsesLbs = [&app] { return app.settings.useLbs(); },
        .deviceUsesInch = [&app] { return app.settings.useInch(); },
        .setDeviceUsesLbs = [&app](bool lbs) { app.settings.setUseLbs(lbs); },
        .setDeviceUsesInch = [&app](bool inch) { app.settings.setUseInch(inch); },
        .pickImage =
            [&app] {
                return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery).then([](const std::optional<PickedFile> &file) {
                    return file ? std::optional<QString>(QString::fromStdString(file->path)) : std::nullopt;
                });
            },
        .uploadImage =
            [this](const QString &localPath) {
                // The storage names the object itself under the signed-in user's folder.
                const std::string name = "user/uploads/" + localPath.section(QLatin1Char('/'), -1).toStdString();
                return m_commonDialogs->showSpinnerWhile(
                    media::uploadXFileBunnyCDN(localPath, name).then([](const std::string &address) {
                        return QString::fromStdString(address);
                    }),
                    {.message = Texts::instance().app()->editProfilePage()->uploadingImage()});
            },
        .saveCurrentUser =
            [this, &app] {
                return m_commonDialogs->showSpinnerWhile(app.auth().saveUserChanges(),
                                                         {.message = Texts::instance().app()->editProfilePage()->savingChanges()});
            },
        .saveUser =
            [this](const std::string &uid, const User &user) {
                return m_commonDialogs->showSpinnerWhile(firestore::saveUser(uid, user),
                                                         {.message = Texts::instance().app()->editProfilePage()->savingChanges()});
            },
        .showError = [this](const QString &title, const QString &error) { (void)m_commonDialogs->showErrorDialog(error, {}, {}, title); },
        .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
    });
    return showEditProfileDialog(model);
}

QFuture<void> MyAppState::showEditProfileDialog(EditProfilePageViewModel *model)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/EditProfilePage/EditProfilePage.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = m_dialogs.show(std::move(request));
    connect(model, &EditProfilePageViewModel::closed, this, [this, id = shown.id] { m_dialogs.close(id, {}); });
    auto closed = std::make_shared<QPromise<void>>();
    closed->start();
    const auto finish = [model, closed] {
        model->deleteLater();
        closed->finish();
    };
    whenDone(this, shown.outcome, [finish](const DialogOutcome &) { finish(); }, [finish](const std::exception &) { finish(); });
    return closed->future();
}

AppSettingsPageViewModel *MyAppState::makeAppSettingsPage()
{
    AppServices &app = *m_services.app;
    AppSettingsPageViewModel::Services s;
    s.settings = &app.settings;
    s.isSignedIn = [&app] { return app.auth().isSignedIn(); };
    s.hasUser = [&app] { return app.auth().hasUser(); };
    s.isAdmin = [&app] { return app.auth().user() && app.auth().user()->isAdmin == true; };
    s.setLocale = [&app](const std::optional<std::string> &code) {
        (void)app.config().setLocale(code ? std::optional<AppLanguage>(AppLanguage{*code, std::nullopt}) : std::nullopt);
    };
    s.applyTheme = [&app] { app.config().setAppTheme(app.config().appTheme()); };
    s.reminders = workoutReminderServices();
    s.clearUnfinishedWorkoutReminder = [&app] { return app.notifications.clearUnfinishedWorkoutReminder(); };
    s.confirmDeleteAccount = [this] {
        auto *texts = Texts::instance().app()->settingsPage();
        const QList<DialogButton> buttons{
            DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
            DialogButton{texts->deleteAccountConfirmButton(), DialogButtonStyle::FilledDestructive, true}};
        return m_commonDialogs->showConfirmDialog(texts->deleteAccountConfirmMessage(), texts->deleteAccountConfirmTitle(), buttons)
            .then([](const std::optional<bool> &answer) { return answer == true; });
    };
    s.deleteAccount = [this] { return m_commonDialogs->showSpinnerWhile(functions::deleteAccount()); };
    s.logout = [&app] { return app.auth().logout(); };
    s.openLanding = [this] { m_router->navigator()->replace(LandingRoute()); };
    s.showDeleteAccountError = [this] {
        auto *texts = Texts::instance().app()->settingsPage();
        (void)m_commonDialogs->showAlertDialog(texts->deleteAccountErrorMessage(), texts->deleteAccountErrorTitle());
    };
    s.showNotSignedIn = [this] { (void)m_commonDialogs->showNotSignedInDialog(); };
    s.openMlCapture = [this] { m_router->navigator()->navigate(QStringLiteral("/dev/ml-capture")); };
    s.openMlRepClassifier = [this] { m_router->navigator()->push(MlRepClassifierRoute()); };
    auto *page = new AppSettingsPageViewModel(std::move(s));
    connect(&app.auth(), &AuthState::userChanged, page, &AppSettingsPageViewModel::refresh);
    connect(&app.auth(), &AuthState::uidChanged, page, &AppSettingsPageViewModel::refresh);
    // A new language rebinds the page's own texts, the entries of the language choice among them.
    connect(&Texts::instance(), &TextsBase::treeChanged, page, &AppSettingsPageViewModel::refresh);
    return page;
}

void MyAppState::installProfilePages()
{
    m_catalog->add({AppSettingsRoute::kName, [this](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AppSettingsPage/AppSettingsPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeAppSettingsPage())}}};
                    }});
    // The page keeps its own lists and needs nothing of the App.
    m_catalog->add({AnatomySelectionRoute::kName, [](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AnatomySelectionPage/AnatomySelectionPage.qml")), {}};
                    }});
    m_catalog->add({NutritionProgramRoute::kName, [](const RouteData &data) {
                        const auto args = data.argsAs<NutritionProgramRouteArgs>();
                        QuestionnaireAnswerMap *answers = makeNutritionProgramAnswers(*args->questionnaire, args->onSave);
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/NutritionPage/NutritionProgramPage.qml")),
                                        {{QStringLiteral("questionnaire"), QVariant::fromValue<QObject *>(answers)},
                                         {QStringLiteral("opensEditor"), args->opensEditor}}};
                    }});
    m_catalog->add({ProfileRoute::kName, [this](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ProfilePage/ProfilePage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeProfilePage())},
                                         {QStringLiteral("accountMenu"),
                                          QVariant::fromValue<QObject *>(makeProfileSettingsMenu(true).release())}}};
                    }});
}

} // namespace movara
