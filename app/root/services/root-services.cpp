#include "root-services.h"

#include "api/firestore/business.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/routed-page.h"
#include "blocs/custom-rating-prompt.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/media/image-editing.h"
#include "components/shared/rating/rating-prompt-dialogs.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/assessment-form-editor.service.h"
#include "root/services/assistant-conversations.service.h"
#include "root/services/chat-pages.service.h"
#include "root/services/content-libraries.service.h"
#include "root/services/content-pages.services.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/current-workout-card.service.h"
#include "root/services/exercise-editors.service.h"
#include "root/services/exercise-swap.service.h"
#include "root/services/members.service.h"
#include "root/services/organization-start.service.h"
#include "root/services/profile-editor.service.h"
#include "root/services/program-page-states.service.h"
#include "root/services/program-questionnaires.service.h"
#include "root/services/routine-editors.service.h"
#include "root/services/routine-pages.service.h"
#include "root/services/set-note-pages.service.h"
#include "root/services/standalone-submission.ui.h"
#include "root/services/standalone-submissions.service.h"
#include "root/services/statistics-pages.service.h"
#include "root/services/upcoming-workouts.service.h"
#include "root/services/workout-log-pages.service.h"
#include "root/services/workout-page-wiring.h"
#include "root/services/workout-reminders.service.h"
#include "utils/logging.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>

namespace movara {

namespace {

/// The service in the slot, made over the root on first use.
template <typename Service> Service &madeOnce(std::unique_ptr<Service> &slot, RootContext &root)
{
    if (!slot)
        slot = std::make_unique<Service>(root);
    return *slot;
}

/// The rating prompt over the App's settings and account, asking in the frame's dialogs.
CustomRatingPrompt::Services ratingPromptServices(RootContext &root, KitRatingPromptDialogs &dialogs)
{
    AppServices &app = root.app();
    const auto editionText = [](const WriteOnce<std::string> &value) {
        try {
            return value();
        } catch (const std::exception &error) {
            log().warning(std::string("The edition is not configured: ") + error.what());
            return std::string();
        }
    };
    static InAppReview desktopReview;
    return CustomRatingPrompt::Services{
        .settings = &app.settings,
        .dialogs = &dialogs,
        .review = &desktopReview,
        .appName = editionText(app.editionConfig.APP_NAME),
        .uid = [&app]() { return app.auth().uid(); },
        .email = [&app]() { return app.auth().user() ? app.auth().user()->email : std::nullopt; },
        .nowMs = []() { return QDateTime::currentMSecsSinceEpoch(); },
        .pushSupportTicket = [](const Json &ticket) { return firestore::pushSupportTicket(ticket).then([](const std::string &) {}); },
    };
}

/// The bar above the client app's pages, over the organisation and account of the moment, installed for the
/// views.
std::unique_ptr<AppBarState> appBarOver(RootContext &root)
{
    AppServices &app = root.app();
    auto appBar = std::make_unique<AppBarState>(nullptr);
    appBar->setTheme(&app.theme);
    appBar->setServices(AppBarState::Services{
        .organizationName = [&app]() -> std::optional<std::string> {
            const auto &organization = app.organization().organization();
            return organization ? organization->name : std::nullopt;
        },
        .isCoach = [&app] { return app.auth().isCoach(); },
        .isCoachingPlatform = [&app] { return app.editionGlobals.isCoachingPlatform; },
        .openDashboard = [&root] { root.navigator()->replace(CoachingNavigationRoute()); },
        .openAllMessages = [&root] { root.navigator()->push(ChatThreadListRoute()); },
        .allMessagesShown = [&root] {
            // The conversations open inside the tab shell: the innermost page on top is the one shown.
            const StackRouter *shown = root.navigator();
            while (shown->top() && shown->top()->childRouter() && shown->top()->childRouter()->depth() > 0)
                shown = shown->top()->childRouter();
            return shown->currentRouteName() == QLatin1String(ChatThreadListRoute::kName);
        },
        .tabTitles = [] { return tabLabels(getTabs()); },
    });
    AppBarState::install(appBar.get());
    // Every navigator's page change is reported as a screen, the nested ones' too.
    root.router().addScreenObserver([bar = QPointer<AppBarState>(appBar.get())](const std::string &) {
        if (bar)
            emit bar->pagesChanged();
    });
    // The account's role changes under the bar; the organisation's name is followed with the organisation.
    QObject::connect(&app.auth(), &AuthState::userChanged, appBar.get(), &AppBarState::refresh);
    return appBar;
}

} // namespace

RootServices::RootServices(RootContext &root) : m_root(root)
{
    m_ratingDialogs = std::make_unique<KitRatingPromptDialogs>(root.dialogs(), root.snackbars());
    m_ratingPrompt = std::make_unique<CustomRatingPrompt>(ratingPromptServices(root, *m_ratingDialogs));
    m_appBar = appBarOver(root);
    root.atTeardown([] { AppBarState::install(nullptr); });
}

RootServices::~RootServices() = default;

ImageEditing &RootServices::imageEditing()
{
    if (!m_imageEditing)
        m_imageEditing = std::make_unique<ImageEditing>(ImageEditing::Services{
            .dialogs = &m_root.commonDialogs(), .frames = &m_root.app().mediaProcessing, .now = {}});
    return *m_imageEditing;
}

KitListFeedback &RootServices::listFeedback()
{
    if (!m_listFeedback)
        m_listFeedback = std::make_unique<KitListFeedback>(m_root.commonDialogs(), m_root.snackbars());
    return *m_listFeedback;
}

IPresetPicker &RootServices::presetPicker()
{
    if (!m_presetPicker)
        m_presetPicker = std::make_unique<LibraryPresetPicker>(m_root.dialogs(), [this] {
            return presetListServices(m_root.app(), [this] { return m_root.navigator(); });
        });
    return *m_presetPicker;
}

WorkoutPageWiring &RootServices::workoutPage()
{
    if (!m_workoutPage)
        m_workoutPage = std::make_unique<WorkoutPageWiring>(m_root, m_root.app(), m_root.reminder());
    return *m_workoutPage;
}

AssessmentFormEditor &RootServices::assessmentFormEditor() { return madeOnce(m_assessmentFormEditor, m_root); }
AssistantConversations &RootServices::assistants() { return madeOnce(m_assistants, m_root); }
ChatPages &RootServices::chatPages() { return madeOnce(m_chatPages, m_root); }
ContentLibraries &RootServices::contentLibraries() { return madeOnce(m_contentLibraries, m_root); }
ContentSearchDialogs &RootServices::contentSearch() { return madeOnce(m_contentSearch, m_root); }
CurrentWorkoutCard &RootServices::currentWorkout() { return madeOnce(m_currentWorkout, m_root); }
ExerciseEditors &RootServices::exerciseEditors() { return madeOnce(m_exerciseEditors, m_root); }
ExerciseSwap &RootServices::exerciseSwap() { return madeOnce(m_exerciseSwap, m_root); }
Members &RootServices::members() { return madeOnce(m_members, m_root); }
OrganizationStart &RootServices::organizationStart() { return madeOnce(m_organizationStart, m_root); }
ProfileEditor &RootServices::profileEditor() { return madeOnce(m_profileEditor, m_root); }
ProgramPageStates &RootServices::programPageStates() { return madeOnce(m_programPageStates, m_root); }
ProgramQuestionnaires &RootServices::questionnaires() { return madeOnce(m_questionnaires, m_root); }
RoutineEditors &RootServices::routineEditors() { return madeOnce(m_routineEditors, m_root); }
RoutinePages &RootServices::routinePages() { return madeOnce(m_routinePages, m_root); }
SetNotePages &RootServices::setNotePages() { return madeOnce(m_setNotePages, m_root); }
StandaloneSubmissions &RootServices::standaloneSubmissions() { return madeOnce(m_standaloneSubmissions, m_root); }
StatisticsPages &RootServices::statisticsPages() { return madeOnce(m_statisticsPages, m_root); }
UpcomingWorkouts &RootServices::upcomingWorkouts() { return madeOnce(m_upcomingWorkouts, m_root); }
WorkoutLogPages &RootServices::workoutLogPages() { return madeOnce(m_workoutLogPages, m_root); }
WorkoutReminders &RootServices::reminders() { return madeOnce(m_reminders, m_root); }

} // namespace movara
