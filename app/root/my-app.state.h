#pragma once

#include "components/shared/search/content-search-create-actions.h"
#include "utils/content-search/taggable-content.h"
#include "auto_router/app-routes.h"
#include "blocs/chat-thread.state.h"
#include "blocs/custom-rating-prompt.h"
#include "blocs/program-page.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/dialogs/routine-page-ui.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/media/image-editing.h"
#include "components/shared/reminders/workout-reminder-input.view-model.h"
#include "components/shared/reminders/workout-reminder-switch.h"
#include "components/shared/social/post/post-actions.h"
#include "components/shared/social/post/post-feed.list-model.h"
#include "components/pages/home-page/current-workout.view-model.h"
#include "components/pages/manage-schedule-page/edit-schedule-view.view-model.h"
#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "components/pages/routine-page/routine-page.view-model.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "models/content/routine-workout/workout.model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"
#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"
#include "models/value-ptr.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QGuiApplication;

namespace movara {

class AppRouteSession;
struct ChatThreadRouteArgs;
struct ExerciseSetNoteRouteArgs;
struct CoachClientRouteArgs;
struct CoachSchedulesListRouteArgs;
struct User;
struct RavelinWorkoutServices;
class AppServices;
class AppBarState;
class EditProfilePageViewModel;
class MovaraStartPageViewModel;
class ProfileSettingsMenuViewModel;
class RoutinePageUi;
class KitRatingPromptDialogs;
class IUnfinishedWorkoutHolder;
class IUnfinishedWorkoutReminder;
class LiefcycleEventHandler;
class PageCatalog;
class RootContext;
class WorkoutPageWiring;
class KitListFeedback;
class IPresetPicker;
class EvolutionGraphPages;
namespace coaching {
class CoachClientPageViewModel;
class BulkPresetAiCreationPageViewModel;
class CoachHomePageViewModel;
class CoachingNavigationPageViewModel;
struct ClientActivitiesServices;
struct MembersServices;
class SchedulesTabLazyViewModel;
struct ContentLibraryServices;
} // namespace coaching
namespace knowledge {
struct KnowledgeServices;
struct PresetPageServices;
} // namespace knowledge
namespace assessments {
struct AssessmentFormsServices;
} // namespace assessments
class AssessmentFormTemplate;
namespace landing {
struct LandingEditorServices;
struct LandingPagesServices;
} // namespace landing
namespace organization {
class OrganizationEditPageViewModel;
class ProductChanges;
struct OrganizationPagesServices;
} // namespace organization
namespace onboarding {
class AuthSignInAccount;
struct OnboardingServices;
}
class ExerciseRoutine;
struct ExerciseEditorEnvironment;

/// The state of the root view: the App's one router with its first location, the dialogs and transient
/// messages drawn above every page, and the life-cycle observer that keeps a running workout safe while
/// the app is in the background. The frame is built again on each new locale, theme or signed-in user, and
/// replaced with fresh navigation when the organisation changes.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view's state is made by start-up.")
    Q_PROPERTY(movara::StackRouter *navigator READ navigator CONSTANT)
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
    Q_PROPERTY(QString frameKey READ frameKey NOTIFY frameKeyChanged)
public:
    struct Services {
        AppServices *app = nullptr;
        IUnfinishedWorkoutHolder *workout = nullptr;
        IUnfinishedWorkoutReminder *reminder = nullptr;
        /// Opens an address outside the App, in the browser.
        std::function<void(const QString &address)> openLink;
        /// Writes a line to the console, outside the log records.
        std::function<void(const std::string &line)> print;
        /// Starts the App again from the splash, as after a sign-in as another user.
        std::function<void()> restartApp;
        /// The application whose life cycle is followed; none follows nothing.
        QGuiApplication *application = nullptr;
    };

    static constexpr const char *kDefaultFrameKey = "DEFAULT";

    explicit MyAppState(Services services, QObject *parent = nullptr);
    ~MyAppState() override;

    AppRouter &router() const { return *m_router; }
    CommonDialogs &commonDialogs() const { return *m_commonDialogs; }
    LiefcycleEventHandler &lifecycle() const { return *m_lifecycle; }
    /// What the page families are installed with; the services they share are reached through it.
    RootContext &context() const { return *m_context; }
    StackRouter *navigator() const;
    DialogStack *dialogs() { return &m_dialogs; }
    SnackbarHost *snackbars() { return &m_snackbars; }
    /// The current organisation's id, or "DEFAULT" without one.
    QString frameKey() const { return m_frameKey; }

    /// Builds the frame for the current locale, theme and user: switches the texts to the configuration's
    /// language and takes up the organisation of the moment.
    void build();
    /// The evolution tree, goal journey and evolution preview pages over this root; the goal journey
    /// previews open the journey's graph here.
    EvolutionGraphPages &evolutionPages() const;
    /// The program adjustments over the program page's answers and program, regenerated by its state.
    void openProgramAdjustments(ProgramPageState &state);

signals:
    void frameKeyChanged();

private:
    DialogRoutes dialogRoutes();
    /// The routine editor's page for its route.
    void installRoutineEditorPages();
    /// Lets the content cards load their records through the holders and open their pages here.
    void installContentCards();
    /// Lets the schedule, lecture and create cards and the content references reach the holders, the
    /// account and the pages here.
    void installContentLinks();
    /// The nutrition program page over the user's personal program; its editor's save goes onto the program's
    /// questionnaire and the program is stored.
    void openPersonalNutritionProgram();
    knowledge::KnowledgeServices knowledgePagesServices();
    knowledge::PresetPageServices presetPageServices();
    /// What the automation page, the form editor and the form pages work with.
    assessments::AssessmentFormsServices assessmentFormsServices();
    onboarding::OnboardingServices onboardingServices();
    /// Lets the routine pages' evolution views open their pages here.
    void installEvolutionPages();
    void followOrganization();
    /// The client app's tab shell and home page, and the app-wide shortcuts.
    void installClientShell();
    class HomeDynamicPageState *makeHomePage();
    /// The profile tab's page, in the tab shell and in the coach workspace.
    void installProfilePages();
    /// The chat views' reach into the App, the thread list and the conversation pages.
    void installChatPages();
    /// The set note page of the route and the quick look that a chat's set reference opens.
    void installSetNotePage();
    /// The assistant conversation page and what it reaches of the App.
    void installAssistantPage();
    /// A conversation's page; with onClose it is a panel's, whose close control runs it.
    class AIAssistantPageViewModel *makeAssistantPage(const AIAssistantRouteArgs &args, std::function<void()> onClose);
    /// Lets the floating assistant buttons read the switches and open the chat from this root.
    void installAssistantButtons();
    class ProfilePageViewModel *makeProfilePage();
    /// The statistics tab and the full list of logged exercises.
    void installStatisticsPages();
    statistics::ExerciseRecordingGridViewModel::Services recordingGridServices();
    class AppSettingsPageViewModel *makeAppSettingsPage();
    /// The developer pages: the live repetition classifier and the pose test page.
    void installDeveloperPages();
    class MlRepClassifierPageViewModel *makeMlRepClassifierPage();
    class PoseEstimationTestPageViewModel *makePoseEstimationTestPage();
    class MlCapturePageViewModel *makeMlCapturePage();
    /// The community feed and the post page.
    void installCommunityPages();
    /// The schedule route's page with its day preview.
    void installSchedulePages();
    void installPhaseScheduleBuilderPage();
    /// Pushes the phase schedule builder; settles with the saved phase, none when it was left with Discard.
    QFuture<std::optional<SchedulePhase>> openPhaseScheduleBuilder(const SchedulePhase &phase,
                                                                  const std::optional<std::string> &uid);
    /// The program route's page.
    void installProgramPages();
    void installSupportAdminPages();
    /// The workout generator's page, over the answers stored on the device and the signed-in user's.
    void installWorkoutGeneratorPage();
    RavelinWorkoutServices workoutQuestionnaireServices();
    void installCardioPages();
    void installFollowAlongPlayer();
    /// The questionnaire route's page: the edition's flow over the starting answers and program creation.
    void installQuestionnairePages();
    /// The console's list of a tab, owned by the parent; none for the tabs whose views load by themselves.
    QObject *makeAdminList(int tab, QObject *parent);
    PostFeedModel::Services postFeedServices();
    /// The block and report actions of a post's menu; on a post's page blocking closes the page.
    PostActions::Services postActionServices(bool closesPage);
    /// The post editor over the whole window; settles with the saved post, or none when left unsaved.
    QFuture<std::optional<Post>> openPostEditor(const std::optional<Post> &post);
    EditScheduleViewModel::Services scheduleEditorServices();
    void showFirstLoginDialog(AppServices &app);
    /// The coach's workspace: its frame, members page and messages page.
    void installCoachWorkspace();
    void installAssessmentForms();
    coaching::CoachingNavigationPageViewModel *makeCoachingNavigationPage();
    coaching::ClientActivitiesServices clientActivitiesServices();
    coaching::CoachHomePageViewModel *makeCoachHomePage();
    coaching::BulkPresetAiCreationPageViewModel *makeBulkPresetPage();
    coaching::CoachClientPageViewModel *makeCoachClientPage(const CoachClientRouteArgs &args);
    coaching::SchedulesTabLazyViewModel *makeSchedulesList(const CoachSchedulesListRouteArgs &args);
    /// The profile editor for a coach's client; settles when it closes.
    QFuture<void> openEditClientProfile(const User &client);
    /// The selected organisation's settings: its team and the example-content import.
    organization::OrganizationEditPageViewModel *makeOrganizationEditPage();
    /// The settings, products, product editor and services pages over this root.
    organization::OrganizationPagesServices organizationPagesServices();
    /// The landing page's section list and its editors over this root.
    landing::LandingPagesServices landingPagesServices();

    Services m_services;
    std::unique_ptr<PageCatalog> m_catalog;
    std::unique_ptr<AppRouteSession> m_session;
    AppRouter *m_router = nullptr;
    DialogStack m_dialogs;
    SnackbarHost m_snackbars;
    std::unique_ptr<CommonDialogs> m_commonDialogs;
    std::unique_ptr<RootContext> m_context;
    /// The product editor's saves and deletions, which the products list follows.
    std::unique_ptr<organization::ProductChanges> m_productChanges;
    std::unique_ptr<onboarding::AuthSignInAccount> m_signInAccount;
    /// The dialogs and moves of the routine states that program day cards own.
    std::unique_ptr<RoutinePageUi> m_cardRoutinePageUi;
    std::unique_ptr<EvolutionGraphPages> m_evolutionPages;
    QMetaObject::Connection m_schedulesConnection;
    LiefcycleEventHandler *m_lifecycle = nullptr;
    QString m_frameKey = QString::fromLatin1(kDefaultFrameKey);
    QMetaObject::Connection m_organizationConnection;
    QMetaObject::Connection m_organizationNameConnection;
};

} // namespace movara
