#include "auto_router/app-routes.h"

#include "auto_router/app-route-guards.h"
#include "auto_router/route-location.h"
#include "utils/assets.h"

#include <memory>

namespace movara {

namespace {

using Guards = std::vector<std::shared_ptr<const RouteGuard>>;

RouteEntry route(std::string path, std::string name, Guards guards = {})
{
    RouteEntry entry;
    entry.path = std::move(path);
    entry.routeName = std::move(name);
    entry.guards = std::move(guards);
    return entry;
}

RouteEntry nested(RouteEntry entry, std::vector<RouteEntry> children)
{
    entry.children = std::make_shared<RouteTable>();
    entry.children->routes = std::move(children);
    return entry;
}

std::vector<RouteTable::Redirect> redirects(const IRouteSession &session, bool isCoachingPlatform)
{
    return {
        redirectTo("/profile/create-routine", "/content/routines/new/edit"),
        redirectTo("/profile/affiliateDashboard/:id", "/affiliate/:id"),
        redirectTo("/routine/:id", "/content/routines/:id"),
        redirectTo("/profile/settings", "/settings"),
        redirectTo("/create-routine", "/content/routines/new/edit"),
        redirectTo("/routines", "/content/routines"),
        redirectTo("/lectures", "/content/lectures"),
        redirectTo("/programs", "/content/programs"),
        redirectTo("/exercises", "/content/exercises"),
        // Decided at each navigation: a user who signed in since the start must not be sent to sign in.
        RouteTable::Redirect{"/", [&session, isCoachingPlatform] { return startTarget(session, isCoachingPlatform); }},
    };
}

RouteEntry tabShell(const IRouteSession &session, const Guards &signedIn, bool isCoachingPlatform)
{
    RouteEntry home = route("home", "HomeRoute", signedIn);
    home.initial = [&session] { return session.userId().has_value(); };
    std::vector<RouteEntry> tabs{
        home,
        nested(route("content", "ContentRoute", signedIn), {route("routines", "RoutineListRoute"),
                                                            route("exercises", "ExercisePresetListRoute"),
                                                            route("programs", "ProgramListRoute"),
                                                            route("lectures", "LectureListRoute"),
                                                            route("products", "ProductsListRoute")}),
        route("profile", "ProfileRoute", signedIn),
        route("posts", "CommunityRoute"),
    };
    if (isCoachingPlatform)
        tabs.push_back(route("messages", "ChatThreadListRoute"));
    tabs.push_back(route("statistics", "StatisticsRoute"));
    return nested(route("/", "TabbarAutoRoute", signedIn), std::move(tabs));
}

RouteEntry coachWorkspace(const Guards &coach)
{
    // No tab is initial: the workspace page chooses its first tab itself.
    return nested(route("/coaching", "CoachingNavigationRoute", coach),
                  {route("home", "CoachHomeRoute"), route("members", "CoachUsersRoute"),
                   route("routines", "RoutinesListLazyRoute"), route("programs", "CoachSchedulesListRoute"),
                   route("exercises", "CoachPresetsListRoute"), route("assessments", "CoachingAssessmentListRoute"),
                   route("community", "CoachingCommunityRoute"), route("knowledge", "CoachingKnowledgeListRoute"),
                   route("organization", "OrganizationEditRoute"), route("landing-page", "OrganizationLandingEditRoute"),
                   route("products", "OrganizationProductsManagementRoute"), route("profile", "ProfileRoute"),
                   route("messages", "CoachingChatThreadListRoute"), route("automation", "CoachingAutomationRoute"),
                   route("services", "CoachingServicesRoute"), route("map", "CoachingMapRoute")});
}

RouteEntry fullscreenDialog(RouteEntry entry)
{
    entry.fullscreenDialog = true;
    return entry;
}

} // namespace

std::string getLandingPageRoute(MovaraAppId edition)
{
    return edition == MovaraAppId::HOLMGARD ? "Jory5OnboardingRoute" : "RavelinLandingRoute";
}

std::string startTarget(const IRouteSession &session, bool isCoachingPlatform)
{
    if (session.userId())
        return isCoachingPlatform && session.isCoach() ? "/coaching/home" : "/home";
    if (!isCoachingPlatform && !session.hasLocalQuestionnaire())
        return "/getStarted";
    return kSignInPath;
}

RouteTable appRoutes(const EditionGlobals &globals, const EditionConfig &edition, const IRouteSession &session)
{
    const bool coaching = globals.isCoachingPlatform;
    const Guards signedIn{std::make_shared<SignInGuard>(edition, session)};
    const auto role = [&session](RouteRole role) { return Guards{std::make_shared<RoleGuard>(session, role)}; };
    const Guards organizationCoach = role(RouteRole::organizationCoach);

    RouteTable table;
    table.redirects = redirects(session, coaching);
    auto &routes = table.routes;
    routes = {
        route("/signin", "LandingRoute"),
        route("/login", "LoginRoute"),
        route("/signup", "SignUpRoute"),
        route(kAccountsActionPath, "EmailLinkSignInRoute"),
        route("/questionnaire", "QuestionnaireRoute"),
        route("/settings", "AppSettingsRoute"),
        route("/anatomy-selection", "AnatomySelectionRoute"),
    };
    if (!coaching)
        routes.push_back(route("/getStarted", getLandingPageRoute(globals.movaraAppId())));
    routes.push_back(route("/support", "SupportRoute"));
    routes.push_back(route("/dev/ml-capture", "MlCaptureRoute", signedIn));
    routes.push_back(route("/workout-generator", "WorkoutGeneratorRoute"));
    if (coaching)
        routes.push_back(coachWorkspace(role(RouteRole::coach)));
    routes.push_back(tabShell(session, signedIn, coaching));
    const std::vector<RouteEntry> pages{
        route("/coaching/client/:userId", "CoachClientRoute", organizationCoach),
        route("/coaching/client/:uid/submission/:entryId/:setId", "ExerciseSetNoteRoute",
              role(RouteRole::ownerOrOrganizationCoach)),
        route("/content/routines/:id", "RoutineRoute"),
        // Clients write their own routines too, so the routine editor asks only for an account.
        route("/content/routines/:id/edit", "CreateRoutineRoute", signedIn),
        // Opened by value from the schedule editing page: its path alone names no phase.
        route("/schedule-builder/phase", "PhaseScheduleBuilderRoute", signedIn),
        route("/content/exercises/:id", "PresetRoute"),
        route("/content/exercises/:id/edit", "EditExercisePresetRoute", organizationCoach),
        // Opened by value from the evolution views; their paths alone name no category or journey.
        route("/evolutions/tree", "EvolutionTreeGraphRoute"),
        route("/evolutions/goal-journey", "GoalJourneyGraphRoute"),
        route("/evolutions/goal-journeys", "GoalJourneyProgressesRoute"),
        route("/coaching/bulk-preset-creation", "BulkPresetAiCreationRoute", organizationCoach),
        route("/coaching/bulk-lecture-creation", "BulkLectureAiCreationRoute", organizationCoach),
        route("/content/programs/:id", "ProgramRoute"),
        route("/content/programs/:id/edit", "EditProgramRoute", organizationCoach),
        route("/content/lectures/:id", "LectureRoute"),
        route("/content/lectures/:id/edit", "EditLectureRoute", organizationCoach),
        route("/coaching/courses/:id/edit", "EditCourseRoute", organizationCoach),
        route("/content/products/:id", "ProductDetailRoute"),
        route("/schedule/:id", "ScheduleRoute"),
        // Opened by value from the personal program and the profile page: its path names no questionnaire.
        route("/nutrition-program", "NutritionProgramRoute", signedIn),
        route("/posts/:id", "PostRoute"),
        route("/admin", "AdminDashboardRoute", role(RouteRole::administrator)),
        // The settings page offers the live classifier to administrators only; its path asks the same.
        route("/dev/ml-rep-classifier", "MlRepClassifierRoute", role(RouteRole::administrator)),
        route("/admin/conversations/:logId", "AdminAiConversationDetailRoute", role(RouteRole::administrator)),
        route("/affiliate/:id", "AffiliateDashboardRoute", role(RouteRole::affiliatePartner)),
        fullscreenDialog(route("/workout", "WorkoutRoute")),
        fullscreenDialog(route("/workout-settings", "WorkoutSettingsRoute")),
        // Opened by value over the running workout for its current exercise: their paths name no exercise.
        route("/workout/exercise-notes", "ExerciseNoteHistoryRoute"),
        route("/workout/tavik-calibration", "TavikCalibrationRoute"),
        fullscreenDialog(route("/workout/progressions", "WorkoutProgressionSelectionRoute")),
        route("/workout/swap/ability", "SwapAbilityExerciseRoute"),
        fullscreenDialog(route("/workout/swap/exercise", "SwapExerciseRoutineRoute")),
        route("/workout/swap/program", "SwapProgramExerciseRoute"),
        fullscreenDialog(route("/follow-along", "FollowAlongVideoPlayerRoute")),
        route("/cardio/start", "StartCardioSessionRoute"),
        route("/cardio/workout", "CardioWorkoutRoute"),
        fullscreenDialog(route("/assistant/:instanceId", "AIAssistantRoute", signedIn)),
        route("/workout-log/:id", "WorkoutLogRoute", signedIn),
        fullscreenDialog(route("/messages/:threadId", "ChatThreadRoute", signedIn)),
        fullscreenDialog(route("/statistics/exercises/:presetId", "BaseExerciseStatisticsRoute", signedIn)),
        route("/statistics/logged-exercises", "AllLoggedExercisesRoute", signedIn),
        route("/statistics/recordings", "ExerciseRecordingLibraryRoute", signedIn),
        route("/content/category/:categoryId", "CategoryWorkoutsRoute"),
        // A picker hands its choice to the page that opened it: its path opens an empty list that picks nothing.
        fullscreenDialog(route("/content/pick-routine", "RoutinePickerRoute", signedIn)),
        route("/pose-estimation-test", "PoseEstimationTestRoute"),
        route("/landing-page/header", "LandingHeaderEditRoute", organizationCoach),
        route("/landing-page/basic-info", "LandingBasicInfoEditRoute", organizationCoach),
        route("/landing-page/location", "LandingLocationEditRoute", organizationCoach),
        route("/landing-page/services", "LandingServicesEditRoute", organizationCoach),
        route("/landing-page/expertise", "LandingExpertiseEditRoute", organizationCoach),
        route("/landing-page/testimonials", "LandingTestimonialsEditRoute", organizationCoach),
        route("/landing-page/faqs", "LandingFaqsEditRoute", organizationCoach),
        route("/landing-page/contact", "LandingContactEditRoute", organizationCoach),
        route("/landing-page/cta", "LandingCtaEditRoute", organizationCoach),
        route("/landing-page/content/:contentId", "LandingContentEditRoute", organizationCoach),
        route("/landing-page/banner/:bannerId", "LandingBannerEditRoute", organizationCoach),
        route("/landing-page/gallery/:galleryId", "LandingGalleryEditRoute", organizationCoach),
        route("/landing-page/certifications", "LandingCertificationsEditRoute", organizationCoach),
        route("/products/:productId", "EditOrganizationProductRoute", organizationCoach),
        // Opened by value: the editor with its template, the form pages with their form.
        route("/coaching/assessment-form/edit", "AssessmentFormEditRoute", organizationCoach),
        route("/assessment-form", "AssessmentFormRoute", signedIn),
        route("/assessment-form/assigned", "UserAssessmentFormRoute", signedIn),
    };
    routes.insert(routes.end(), pages.begin(), pages.end());
    table.validate();
    return table;
}

} // namespace movara
