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
#include "root/root-context.h"
#include "root/services/profile-editor.service.h"
#include "root/services/root-services.h"
#include "root/services/workout-reminders.service.h"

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
        return m_context->pushUntilClosed(ScheduleRoute(program->id.value_or(std::string()), {.schedule = program, .initialIsEditing = true}));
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
    s.reminders = m_context->services().reminders().switchServices();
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
                                          QVariant::fromValue<QObject *>(m_context->services().profileEditor().makeSettingsMenu(true).release())}}};
                    }});
}

} // namespace movara
