// The profile tab's page on the root, over the account, the schedule cache and the routine holder.
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/content-page/content-filter.h"
#include "components/pages/profile-page/personal-nutrition-answers.h"
#include "components/pages/profile-page/profile-page.view-model.h"
#include "api/functions.h"
#include "api/firestore/users.h"
#include "api/storage.h"
#include "components/pages/app-settings-page/app-settings-page.view-model.h"
#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"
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
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

#include <QTime>

namespace movara {

namespace {

/// The nutrition program page over the user's personal program; its editor's save goes onto the program's
/// questionnaire and the program is stored.
void openPersonalNutritionProgram(RootContext &root)
{
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    const SchedulePtr program = schedules ? schedules->personalProgram() : nullptr;
    const Json answers = program && program->questionnaire ? *program->questionnaire : Json::object();
    root.navigator()->push(NutritionProgramRoute(answers, [&root](const Json &edited) {
        PersonalNutritionAnswersServices services;
        services.getPersonalProgram = [] {
            ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
            return schedules ? schedules->getPersonalProgram() : QtFuture::makeReadyFuture(SchedulePtr());
        };
        services.saveProgram = [&root](const SchedulePtr &updated) {
            return root.app().programCreation().savePersonalProgram(updated);
        };
        services.showError = [&root] { (void)root.commonDialogs().showErrorDialog(); };
        return keepPersonalNutritionAnswers(&root, services, edited);
    }));
}

ProfilePageViewModel *makeProfilePage(RootContext &root)
{
    AppServices &app = root.app();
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
    s.openAffiliateDashboard = [&root](const std::string &id) { root.navigator()->push(AffiliateDashboardRoute(id)); };
    s.openModeratorDashboard = [&root] { root.navigator()->push(AdminDashboardRoute()); };
    s.openCoachingDashboard = [&root] { root.navigator()->replace(CoachingNavigationRoute()); };
    s.openCommunity = [&root] { root.navigator()->push(CommunityRoute()); };
    s.openLanding = [&root] { root.navigator()->replace(LandingRoute()); };
    s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
    s.createProgram = [](const std::string &uid) {
        return std::make_shared<SequentialSchedule>(ScheduleStatusState::instance().createSchedule(uid, false));
    };
    s.editProgram = [&root](const ProfilePageViewModel::SchedulePtr &program) {
        return openEditProgramDialog(root.commonDialogs().stack(), program);
    };
    s.openProgram = [&root](const ProfilePageViewModel::SchedulePtr &program) {
        return root.pushUntilClosed(ScheduleRoute(program->id.value_or(std::string()), {.schedule = program, .initialIsEditing = true}));
    };
    s.openCreateRoutine = [&root] { root.navigator()->push(CreateRoutineRoute()); };
    s.openWorkoutGenerator = [&root] { root.navigator()->push(WorkoutGeneratorRoute()); };
    s.openRoutineList = [&root](const std::string &source, bool replace) {
        // The list copies the filter when its page is made, which happens within the push.
        FilterOptions filter;
        filter.sources = {source};
        const RoutineListRoute route(std::nullopt, &filter);
        if (replace)
            root.navigator()->replace(route);
        else
            root.navigator()->push(route);
    };
    s.openNutrition = [&root] { openPersonalNutritionProgram(root); };

    auto *page = new ProfilePageViewModel(std::move(s));
    QObject::connect(&app.auth(), &AuthState::userChanged, page, &ProfilePageViewModel::refresh);
    // The routine cache's latest publication reaches a new page at once.
    RoutineState::instance().routinesSubject().listen(page, [page](int64_t) { page->routinesPublished(); });
    return page;
}

AppSettingsPageViewModel *makeAppSettingsPage(RootContext &root)
{
    AppServices &app = root.app();
    AppSettingsPageViewModel::Services s;
    s.settings = &app.settings;
    s.isSignedIn = [&app] { return app.auth().isSignedIn(); };
    s.hasUser = [&app] { return app.auth().hasUser(); };
    s.isAdmin = [&app] { return app.auth().user() && app.auth().user()->isAdmin == true; };
    s.setLocale = [&app](const std::optional<std::string> &code) {
        (void)app.config().setLocale(code ? std::optional<AppLanguage>(AppLanguage{*code, std::nullopt}) : std::nullopt);
    };
    s.applyTheme = [&app] { app.config().setAppTheme(app.config().appTheme()); };
    s.reminders = root.services().reminders().switchServices();
    s.clearUnfinishedWorkoutReminder = [&app] { return app.notifications.clearUnfinishedWorkoutReminder(); };
    s.confirmDeleteAccount = [&root] {
        auto *texts = Texts::instance().app()->settingsPage();
        const QList<DialogButton> buttons{
            DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
            DialogButton{texts->deleteAccountConfirmButton(), DialogButtonStyle::FilledDestructive, true}};
        return root.commonDialogs().showConfirmDialog(texts->deleteAccountConfirmMessage(), texts->deleteAccountConfirmTitle(), buttons)
            .then([](const std::optional<bool> &answer) { return answer == true; });
    };
    s.deleteAccount = [&root] { return root.commonDialogs().showSpinnerWhile(functions::deleteAccount()); };
    s.logout = [&app] { return app.auth().logout(); };
    s.openLanding = [&root] { root.navigator()->replace(LandingRoute()); };
    s.showDeleteAccountError = [&root] {
        auto *texts = Texts::instance().app()->settingsPage();
        (void)root.commonDialogs().showAlertDialog(texts->deleteAccountErrorMessage(), texts->deleteAccountErrorTitle());
    };
    s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
    s.openMlCapture = [&root] { root.navigator()->navigate(QStringLiteral("/dev/ml-capture")); };
    s.openMlRepClassifier = [&root] { root.navigator()->push(MlRepClassifierRoute()); };
    auto *page = new AppSettingsPageViewModel(std::move(s));
    QObject::connect(&app.auth(), &AuthState::userChanged, page, &AppSettingsPageViewModel::refresh);
    QObject::connect(&app.auth(), &AuthState::uidChanged, page, &AppSettingsPageViewModel::refresh);
    // A new language rebinds the page's own texts, the entries of the language choice among them.
    QObject::connect(&Texts::instance(), &TextsBase::treeChanged, page, &AppSettingsPageViewModel::refresh);
    return page;
}

} // namespace

void installProfilePages(PageCatalog &catalog, RootContext &root)
{
    catalog.add({AppSettingsRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AppSettingsPage/AppSettingsPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeAppSettingsPage(root))}}};
                    }});
    // The page keeps its own lists and needs nothing of the App.
    catalog.add({AnatomySelectionRoute::kName, [](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AnatomySelectionPage/AnatomySelectionPage.qml")), {}};
                    }});
    catalog.add({NutritionProgramRoute::kName, [](const RouteData &data) {
                        const auto args = data.argsAs<NutritionProgramRouteArgs>();
                        auto *save = new NutritionProgramSave(*args->questionnaire, args->onSave);
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/NutritionPage/NutritionProgramPage.qml")),
                                        {{QStringLiteral("questionnaire"), QVariant::fromValue<QObject *>(save->answers())},
                                         {QStringLiteral("answersSave"), QVariant::fromValue<QObject *>(save)},
                                         {QStringLiteral("opensEditor"), args->opensEditor}}};
                    }});
    catalog.add({ProfileRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ProfilePage/ProfilePage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeProfilePage(root))},
                                         {QStringLiteral("accountMenu"),
                                          QVariant::fromValue<QObject *>(root.services().profileEditor().makeSettingsMenu(true).release())}}};
                    }});
}

} // namespace movara
