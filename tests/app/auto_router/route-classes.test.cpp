#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/knowledge/edit-lecture-page.view-model.h"
#include "components/pages/knowledge/knowledge-pages.h"
#include "components/pages/knowledge/lecture-page.view-model.h"
#include "router-fixture.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::AppTableFixture;

namespace {

/// A page that shows only the record its route was given, for the routes whose real pages live elsewhere.
/// A missing or wrong argument throws as the real page's builder does, so the failure page shows its reason.
template <typename Route>
void addRecordPage(PageCatalog &catalog,
                   std::function<std::shared_ptr<const typename Route::ArgsType>(const RouteData &)> makeDefault =
                       &Route::ArgsType::fromPath)
{
    catalog.add(PageInfo{Route::kName, [standIn = catalog.standIn(), makeDefault](const RouteData &data) {
                             PageSpec spec = standIn(data);
                             spec.properties.insert(QStringLiteral("arguments"),
                                                    QString::fromStdString(data.argsAs<typename Route::ArgsType>(makeDefault)->toString()));
                             return spec;
                         }});
}

template <typename... Routes> void addRecordPages(PageCatalog &catalog)
{
    (addRecordPage<Routes>(catalog), ...);
}

/// The knowledge pages' services over lectures titled after their ids, remembering which ids were asked.
struct RouteClassLectures {
    std::vector<std::string> asked;

    knowledge::KnowledgeServices services()
    {
        knowledge::KnowledgeServices s;
        const auto emptyPage = [] { return QtFuture::makeReadyFuture(knowledge::LecturePage{}); };
        s.lecturePages.fetch = [emptyPage](int64_t, int64_t, bool, const std::optional<std::string> &) { return emptyPage(); };
        s.lecturePages.search = [emptyPage](const std::string &, int64_t, int64_t, bool, const std::optional<std::string> &) {
            return emptyPage();
        };
        s.getLecture = [this](const std::string &id) {
            asked.push_back(id);
            Tutor lecture;
            lecture.id = id;
            lecture.title = "Lecture " + id;
            return QtFuture::makeReadyFuture(std::optional<Tutor>(lecture));
        };
        s.nowMs = [] { return int64_t(0); };
        s.aiConfigured = [] { return false; };
        s.editorServices = [] {
            EditLectureState::Services editor;
            editor.uid = [] { return std::optional<std::string>("coach"); };
            editor.nowMs = [] { return int64_t(0); };
            editor.newId = [] { return std::string("fresh"); };
            return editor;
        };
        return s;
    }
};

/// The App's router over stand-in pages, with the route classes' descriptors, one known category and the
/// real knowledge pages.
struct ClassRouterFixture : AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    RouteClassLectures lectures;
    std::unique_ptr<AppRouter> router;

    explicit ClassRouterFixture(const std::string &who)
    {
        const CategoryWorkoutsRouteArgs::CategoryLookup categories = [](const std::string &id) -> std::optional<WorkoutCategory> {
            if (id != "c1")
                return std::nullopt;
            WorkoutCategory legs;
            legs.name = "Legs";
            legs.routineIds = std::vector<std::string>{"r1", "r2"};
            return legs;
        };
        addRecordPage<CategoryWorkoutsRoute>(catalog, [categories](const RouteData &data) {
            return CategoryWorkoutsRouteArgs::fromPath(data, categories);
        });
        addRecordPages<RoutinesListLazyRoute, CoachSchedulesListRoute, CoachClientRoute, LandingContentEditRoute,
                       LandingBannerEditRoute, LandingGalleryEditRoute, WorkoutRoute, ScheduleRoute, RoutineRoute,
                       ProgramListRoute, RoutineListRoute, ContentRoute, SignUpRoute, LoginRoute, LandingRoute,
                       ProgramRoute, EditProgramRoute, ExerciseSetNoteRoute, PresetRoute, ProductDetailRoute,
                       AffiliateDashboardRoute>(catalog);
        knowledge::addKnowledgePages(catalog, [this] { return lectures.services(); });
        if (who == "client") {
            session.signInAsClient();
        } else if (who == "coach") {
            session.signInAsCoach();
        } else if (who == "admin") {
            session.signInAsClient();
            session.admin = true;
        }
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
    }

    /// The innermost page on top.
    const RoutedPage &top() const
    {
        const StackRouter *navigator = router->navigator();
        while (navigator->top()->childRouter() && navigator->top()->childRouter()->depth() > 0)
            navigator = navigator->top()->childRouter();
        return *navigator->top();
    }
    std::string shown() const { return top().route().routeName; }
    std::string arguments() const { return top().properties().value("arguments").toString().toStdString(); }
};

/// Who may open a route: everyone, anyone signed in, the workspace's coaches, coaches of an organisation,
/// administrators.
enum class Gate { everyone, account, coach, organizationCoach, administrator };

struct ClassCase {
    const char *path;
    std::function<PageRouteInfo()> make;
    Gate gate;
    /// Its path opens it above the tab shell, whose guard asks for an account.
    bool shellByPath = false;
};

void PrintTo(const ClassCase &c, std::ostream *out)
{
    *out << c.path;
}

/// Where each kind of user ends up: the route itself, or where the guards send them.
std::string expectedFor(const ClassCase &c, const std::string &who, const std::string &route, bool byPath)
{
    if (who == "nobody") {
        const bool needsAccount = c.gate != Gate::everyone || (byPath && c.shellByPath);
        return needsAccount ? "LandingRoute" : route;
    }
    const std::string start = who == "coach" ? "CoachHomeRoute" : "HomeRoute";
    switch (c.gate) {
    case Gate::everyone:
    case Gate::account:
        return route;
    case Gate::coach:
    case Gate::organizationCoach:
        return who == "client" ? start : route;
    case Gate::administrator:
        return who == "admin" ? route : start;
    }
    return route;
}

class EveryRouteClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(EveryRouteClass, OpensFromItsPathAndItsClassForWhoMayEnter)
{
    const ClassCase &c = GetParam();
    const std::string route = c.make().routeName;
    for (const std::string who : {"nobody", "client", "coach", "admin"}) {
        {
            ClassRouterFixture f(who);
            f.router->navigate(std::string(c.path));
            EXPECT_EQ(f.shown(), expectedFor(c, who, route, true)) << who << " by path";
            EXPECT_EQ(f.top().failure(), "") << who << " by path";
        }
        {
            ClassRouterFixture f(who);
            f.router->navigate(std::string("/"));
            f.router->navigator()->push(c.make());
            EXPECT_EQ(f.shown(), expectedFor(c, who, route, false)) << who << " by class";
            EXPECT_EQ(f.top().failure(), "") << who << " by class";
        }
    }
}

template <typename Route> std::function<PageRouteInfo()> plain()
{
    return [] { return Route(); };
}

INSTANTIATE_TEST_SUITE_P(
    , EveryRouteClass,
    ::testing::Values(
        // The coach workspace and its tabs.
        ClassCase{"/coaching", plain<CoachingNavigationRoute>(), Gate::coach},
        ClassCase{"/coaching/home", plain<CoachHomeRoute>(), Gate::coach},
        ClassCase{"/coaching/members", plain<CoachUsersRoute>(), Gate::coach},
        ClassCase{"/coaching/routines", plain<RoutinesListLazyRoute>(), Gate::coach},
        ClassCase{"/coaching/programs", [] { return CoachSchedulesListRoute(false); }, Gate::coach},
        ClassCase{"/coaching/exercises", plain<CoachPresetsListRoute>(), Gate::coach},
        ClassCase{"/coaching/assessments", plain<CoachingAssessmentListRoute>(), Gate::coach},
        ClassCase{"/coaching/community", plain<CoachingCommunityRoute>(), Gate::coach},
        ClassCase{"/coaching/knowledge", plain<CoachingKnowledgeListRoute>(), Gate::coach},
        ClassCase{"/coaching/organization", plain<OrganizationEditRoute>(), Gate::coach},
        ClassCase{"/coaching/landing-page", plain<OrganizationLandingEditRoute>(), Gate::coach},
        ClassCase{"/coaching/products", plain<OrganizationProductsManagementRoute>(), Gate::coach},
        ClassCase{"/coaching/messages", plain<CoachingChatThreadListRoute>(), Gate::coach},
        ClassCase{"/coaching/automation", plain<CoachingAutomationRoute>(), Gate::coach},
        ClassCase{"/coaching/services", plain<CoachingServicesRoute>(), Gate::coach},
        ClassCase{"/coaching/map", plain<CoachingMapRoute>(), Gate::coach},
        // Client pages, editors and the organisation's pages.
        ClassCase{"/coaching/client/u1", [] { return CoachClientRoute("u1"); }, Gate::organizationCoach},
        ClassCase{"/coaching/client/u1/submission/e1/s1",
                  [] { return ExerciseSetNoteRoute({.entryId = "e1", .setId = "s1", .uid = "u1"}); },
                  Gate::organizationCoach},
        ClassCase{"/content/routines/r1/edit", [] { return CreateRoutineRoute("r1"); }, Gate::account, true},
        ClassCase{"/content/exercises/e1/edit", [] { return EditExercisePresetRoute(nullptr, "e1"); },
                  Gate::organizationCoach, true},
        ClassCase{"/content/programs/p1/edit", [] { return EditProgramRoute("p1"); }, Gate::organizationCoach, true},
        ClassCase{"/content/lectures/l1/edit", [] { return EditLectureRoute(nullptr, "l1"); }, Gate::organizationCoach, true},
        ClassCase{"/coaching/courses/c1/edit", [] { return EditCourseRoute(nullptr, "c1"); }, Gate::organizationCoach},
        ClassCase{"/products/new", [] { return EditOrganizationProductRoute("new"); }, Gate::organizationCoach},
        ClassCase{"/admin", plain<AdminDashboardRoute>(), Gate::administrator},
        ClassCase{"/dev/ml-rep-classifier", plain<MlRepClassifierRoute>(), Gate::administrator},
        // Besides administrators only the partner it belongs to, whom none of these users is.
        ClassCase{"/affiliate/p1", [] { return AffiliateDashboardRoute("p1"); }, Gate::administrator},
        ClassCase{"/landing-page/header", plain<LandingHeaderEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/basic-info", plain<LandingBasicInfoEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/location", plain<LandingLocationEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/services", plain<LandingServicesEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/expertise", plain<LandingExpertiseEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/testimonials", plain<LandingTestimonialsEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/faqs", plain<LandingFaqsEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/contact", plain<LandingContactEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/cta", plain<LandingCtaEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/certifications", plain<LandingCertificationsEditRoute>(), Gate::organizationCoach},
        ClassCase{"/landing-page/content/c1", [] { return LandingContentEditRoute("c1"); }, Gate::organizationCoach},
        ClassCase{"/landing-page/banner/b1", [] { return LandingBannerEditRoute("b1"); }, Gate::organizationCoach},
        ClassCase{"/landing-page/gallery/g1", [] { return LandingGalleryEditRoute("g1"); }, Gate::organizationCoach},
        // The tab shell, its tabs and content lists.
        ClassCase{"/home", plain<HomeRoute>(), Gate::account},
        ClassCase{"/content", plain<ContentRoute>(), Gate::account},
        ClassCase{"/content/routines", [] { return RoutineListRoute("workouts"); }, Gate::account},
        ClassCase{"/content/exercises", [] { return ExercisePresetListRoute("exercises", "Exercises", true); }, Gate::account},
        ClassCase{"/content/programs", [] { return ProgramListRoute("programs", "Programs"); }, Gate::account},
        ClassCase{"/content/lectures", plain<LectureListRoute>(), Gate::account},
        ClassCase{"/content/products", plain<ProductsListRoute>(), Gate::account},
        ClassCase{"/profile", plain<ProfileRoute>(), Gate::account},
        ClassCase{"/posts", plain<CommunityRoute>(), Gate::account},
        ClassCase{"/messages", plain<ChatThreadListRoute>(), Gate::account},
        ClassCase{"/statistics", plain<StatisticsRoute>(), Gate::account},
        // Pages above the shell: by path they open over its list, which asks for an account.
        ClassCase{"/content/routines/r1", [] { return RoutineRoute({.routineId = "r1"}); }, Gate::everyone, true},
        ClassCase{"/content/exercises/p1", [] { return PresetRoute("p1"); }, Gate::everyone, true},
        ClassCase{"/content/programs/p1", [] { return ProgramRoute(nullptr, "p1"); }, Gate::everyone, true},
        ClassCase{"/content/lectures/l1", [] { return LectureRoute("l1"); }, Gate::everyone, true},
        ClassCase{"/content/products/x1", [] { return ProductDetailRoute("x1"); }, Gate::everyone, true},
        ClassCase{"/content/category/c1", [] { return CategoryWorkoutsRoute("Legs", {"r1"}, "c1"); }, Gate::everyone, true},
        ClassCase{"/posts/p1", [] { return PostRoute("p1"); }, Gate::everyone, true},
        // Pages of their own.
        ClassCase{"/signin", [] { return LandingRoute(true); }, Gate::everyone},
        ClassCase{"/login", [] { return LoginRoute(true); }, Gate::everyone},
        ClassCase{"/signup", [] { return SignUpRoute(); }, Gate::everyone},
        ClassCase{"/questionnaire", [] { return QuestionnaireRoute({}, {}, true); }, Gate::everyone},
        ClassCase{"/settings", plain<AppSettingsRoute>(), Gate::everyone},
        ClassCase{"/anatomy-selection", plain<AnatomySelectionRoute>(), Gate::everyone},
        ClassCase{"/nutrition-program", [] { return NutritionProgramRoute(Json::object(), {}); }, Gate::account},
        ClassCase{"/support", [] { return SupportRoute("boom", "at main", "bug"); }, Gate::everyone},
        ClassCase{"/dev/ml-capture", plain<MlCaptureRoute>(), Gate::account},
        ClassCase{"/workout-generator", plain<WorkoutGeneratorRoute>(), Gate::everyone},
        ClassCase{"/schedule/s1", [] { return ScheduleRoute("s1"); }, Gate::everyone},
        ClassCase{"/workout", plain<WorkoutRoute>(), Gate::everyone},
        ClassCase{"/workout-settings", plain<WorkoutSettingsRoute>(), Gate::everyone},
        ClassCase{"/follow-along", plain<FollowAlongVideoPlayerRoute>(), Gate::everyone},
        ClassCase{"/cardio/start", plain<StartCardioSessionRoute>(), Gate::everyone},
        ClassCase{"/cardio/workout", plain<CardioWorkoutRoute>(), Gate::everyone},
        ClassCase{"/assistant/workout-assistant", [] { return AIAssistantRoute("workout-assistant"); }, Gate::account},
        ClassCase{"/statistics/exercises/p1", [] { return BaseExerciseStatisticsRoute("p1"); }, Gate::account},
        ClassCase{"/pose-estimation-test", plain<PoseEstimationTestRoute>(), Gate::everyone}));

TEST(RouteClasses, TheGetStartedPagesOpenOutsideTheWorkspace)
{
    for (const auto edition : {MovaraAppId::HOLMGARD, MovaraAppId::MOVARA}) {
        AppTableFixture f(false, edition);
        PageCatalog catalog = movara::test_support::standInCatalog();
        AppRouter router(f.globals, f.edition, f.session, catalog);
        router.navigate(std::string("/"));
        EXPECT_EQ(router.navigator()->currentRouteName().toStdString(),
                  edition == MovaraAppId::HOLMGARD ? Jory5OnboardingRoute::kName : RavelinLandingRoute::kName);
    }
}

// The athlete opens the note page of a set of their own, from the running workout or its log, as the coaches
// of the organisation open it; another client's set stays closed to them. (By its path the page lies under the
// coach workspace, whose own guard turns every client away first.)
TEST(RouteClasses, TheSetNotePageOpensForTheAthleteWhoseSetItIs)
{
    for (const char *owner : {"client-1", "u1"}) {
        const std::string expected = std::string(owner) == "client-1" ? ExerciseSetNoteRoute::kName : "HomeRoute";
        ClassRouterFixture f("client");
        f.router->navigate(std::string("/"));
        f.router->navigator()->push(ExerciseSetNoteRoute({.entryId = "e1", .setId = "s1", .uid = owner}));
        EXPECT_EQ(f.shown(), expected) << owner;
    }
}

struct PathRecordCase {
    const char *location;
    /// The text form of the record the page gets, or a piece of the failure shown instead.
    const char *record;
};

void PrintTo(const PathRecordCase &c, std::ostream *out)
{
    *out << c.location;
}

class RecordFromPath : public ::testing::TestWithParam<PathRecordCase> {};

// The routine editor's route shows the editor rather than the stand-in, so its record is read here directly.
TEST(RouteClasses, TheRoutineEditorsRecordIsTheDefaultOneWithThePathsRoutine)
{
    RouteData link;
    link.pathParams["id"] = "r1";
    EXPECT_EQ(CreateRoutineRouteArgs::fromPath(link)->toString(),
              "CreateRoutineRouteArgs{key: null, routineId: r1, isDuplicating: false, routine: null, "
              "shouldSaveRoutine: true, onSave: null}");
}

// The lecture routes show the reader and the editor rather than the stand-in, so their records are read here
// directly and their pages are looked at below.
TEST(RouteClasses, TheLectureRoutesRecordsAreTheDefaultOnesWithThePathsLecture)
{
    RouteData link;
    link.pathParams["id"] = "l1";
    EXPECT_EQ(LectureRouteArgs::fromPath(link)->toString(), "LectureRouteArgs{key: null, lectureId: l1}");
    EXPECT_EQ(EditLectureRouteArgs::fromPath(link)->toString(),
              "EditLectureRouteArgs{key: null, lectureId: l1, initialLecture: null, isDuplicating: false, updateOnSave: true}");
}

TEST(RouteClasses, ALecturesPathOpensTheReaderOfThatLectureAndItsEditPathANewLecture)
{
    ClassRouterFixture f("coach");
    ASSERT_TRUE(f.router->navigate(std::string("/content/lectures/l1")));
    EXPECT_EQ(f.shown(), "LectureRoute");
    EXPECT_EQ(f.top().failure(), "");
    EXPECT_TRUE(f.top().url().toString().endsWith("/LecturePage.qml")) << f.top().url().toString().toStdString();
    auto *reader = qobject_cast<knowledge::LecturePageViewModel *>(f.top().properties().value("model").value<QObject *>());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(f.lectures.asked, std::vector<std::string>{"l1"}) << "the reader loads the path's lecture";
    movara::test_support::drainEvents();
    EXPECT_EQ(reader->title(), "Lecture l1");
    EXPECT_FALSE(reader->notFound());

    // Opened by its path alone the editor is given no lecture and starts a new one of the caller.
    ASSERT_TRUE(f.router->navigate(std::string("/content/lectures/l1/edit")));
    EXPECT_EQ(f.shown(), "EditLectureRoute");
    EXPECT_EQ(f.top().failure(), "");
    EXPECT_TRUE(f.top().url().toString().endsWith("/EditLecturePage.qml")) << f.top().url().toString().toStdString();
    auto *editor = qobject_cast<knowledge::EditLecturePageViewModel *>(f.top().properties().value("model").value<QObject *>());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->state()->openedLecture().has_value());
    EXPECT_EQ(editor->state()->lecture().id, "fresh");
    EXPECT_EQ(editor->state()->lecture().createdBy, "coach");
    EXPECT_EQ(f.lectures.asked, std::vector<std::string>{"l1"}) << "the editor loads nothing";
}

TEST_P(RecordFromPath, IsTheDefaultRecordWithThePathParameters)
{
    ClassRouterFixture f("admin");
    ASSERT_TRUE(f.router->navigate(std::string(GetParam().location)));
    if (!f.top().failure().empty())
        EXPECT_NE(f.top().failure().find(GetParam().record), std::string::npos) << f.top().failure();
    else
        EXPECT_EQ(f.arguments(), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    , RecordFromPath,
    ::testing::Values(
        PathRecordCase{"/coaching/client/u1", "CoachClientRouteArgs{key: null, userId: u1, user: null}"},
        PathRecordCase{"/affiliate/p7", "AffiliateDashboardRouteArgs{key: null, affiliatePartnerId: p7}"},
        PathRecordCase{"/content/programs/p1/edit", "EditProgramRouteArgs{key: null, programId: p1, isDuplicating: false}"},
        // A link to a product opens it: the path's identifier is the product's.
        PathRecordCase{"/content/products/x1", "ProductDetailRouteArgs{key: null, productId: x1}"},
        PathRecordCase{"/landing-page/gallery/g1", "LandingGalleryEditRouteArgs{key: null, galleryId: g1}"},
        PathRecordCase{"/schedule/abc", "ScheduleRouteArgs{key: null, id: abc, schedule: null, beforeSave: null, "
                                        "isResult: true, initialIsEditing: false, tempQuestionnaire: null, "
                                        "isAdjustment: false, onSave: null, updateSchedule: null, isDuplicating: false}"},
        PathRecordCase{"/content/exercises/p1", "PresetRouteArgs{key: null, preset: null, presetId: p1, startSectionId: null, "
                                                "startProgressionId: null, fetchFullPreset: true, showWorkoutControls: false}"},
        PathRecordCase{"/coaching/client/u1/submission/e1/s1",
                       "ExerciseSetNoteRouteArgs{key: null, entryId: e1, setId: s1, uid: u1, exercise: null, "
                       "exerciseSet: null, submissionMessage: null, messageThread: null, isSubmissionPage: false, "
                       "isPeek: false}"},
        PathRecordCase{"/content/routines/r1",
                       "RoutineRouteArgs{key: null, routine: null, routineId: r1, heroTag: null, isPreview: false, "
                       "isCompact: false, onEdit: null, onClear: null, onSwitchExercisePreference: null, "
                       "programPageState: null, selectedScheduleEntry: null, routinePageState: null}"},
        PathRecordCase{"/signin?initialSignup=TRUE", "LandingRouteArgs{key: null, shouldPop: false, initialSignup: true}"},
        PathRecordCase{"/signin?initialSignup=yes", "LandingRouteArgs{key: null, shouldPop: false, initialSignup: false}"},
        PathRecordCase{"/signin", "LandingRouteArgs{key: null, shouldPop: false, initialSignup: false}"},
        // The category's name and routines come from the categories held; an unknown one says so.
        PathRecordCase{"/content/category/c1", "CategoryWorkoutsRouteArgs{key: null, categoryName: Legs, routineIds: [r1, r2]}"},
        PathRecordCase{"/content/category/c9", "\"c9\""},
        PathRecordCase{"/content/programs/p1", "ProgramRouteArgs{key: null, heroTag: null, program: null, programId: p1}"},
        PathRecordCase{"/coaching/routines",
                       "RoutinesListLazyRouteArgs{key: null, showAppBar: true, onRoutineSelected: null, "
                       "allowMultiSelection: true, showActions: true, allowDragging: false, rowWrapper: null}"}));

TEST(RouteClasses, RecordTheParametersThatFillTheirPaths)
{
    EXPECT_EQ(PresetRoute("p1").rawPathParams, (RouteParams{{"id", "p1"}}));
    EXPECT_EQ(PostRoute("p1").rawPathParams, (RouteParams{{"id", "p1"}}));
    EXPECT_EQ(EditOrganizationProductRoute("new").rawPathParams, (RouteParams{{"productId", "new"}}));
    EXPECT_TRUE(CreateRoutineRoute().rawPathParams.empty());
    EXPECT_EQ(std::static_pointer_cast<const CreateRoutineRouteArgs>(CreateRoutineRoute().args)->routineId, std::nullopt);
    const LandingRoute landing(true);
    EXPECT_EQ(landing.queryParams, (RouteParams{{"initialSignup", "false"}}));
    EXPECT_EQ(landing.args->toString(), "LandingRouteArgs{key: null, shouldPop: true, initialSignup: false}");

    // A section key of the landing page editor leads to the same page as the editor's own route.
    EXPECT_TRUE(landingSectionEditRoute("gallery_g1")->sameRouteAs(LandingGalleryEditRoute("g1")));
    EXPECT_TRUE(landingSectionEditRoute("content_c1")->sameRouteAs(LandingContentEditRoute("c1")));
    EXPECT_EQ(landingSectionEditRoute("faqs")->routeName, "LandingFaqsEditRoute");
    EXPECT_FALSE(landingSectionEditRoute("header").has_value());
}

TEST(RouteClasses, CompareTheirRecordsByContentSetsUnorderedAndRecordsByIdentity)
{
    CoachUsersRouteArgs users;
    users.initialSelectedIds = std::set<std::string>{"a", "b"};
    CoachUsersRouteArgs sameUsers;
    sameUsers.initialSelectedIds.emplace();
    sameUsers.initialSelectedIds->insert("b");
    sameUsers.initialSelectedIds->insert("a");
    EXPECT_TRUE(users == sameUsers);
    EXPECT_EQ(users.hash(), sameUsers.hash());

    const auto routine = std::make_shared<Routine>();
    const auto sameContent = std::make_shared<Routine>();
    const CreateRoutineRoute edit("r1", routine);
    EXPECT_FALSE(*edit.args == *CreateRoutineRoute("r1", sameContent).args);
    EXPECT_TRUE(*edit.args == *CreateRoutineRoute("r1", routine).args);

    ScheduleRoute::Options options;
    options.tempQuestionnaire = QuestionnaireAnswers{{"goal", "strength"}, {"days", 3}};
    options.onSave = [](const Schedule &) { return QtFuture::makeReadyFuture(); };
    const ScheduleRoute schedule("s1", options);
    options.tempQuestionnaire = QuestionnaireAnswers{{"days", 3}, {"goal", "strength"}};
    options.onSave = nullptr;
    const ScheduleRoute sameSchedule("s1", options);
    EXPECT_TRUE(*schedule.args == *sameSchedule.args);
    EXPECT_EQ(schedule.args->hash(), sameSchedule.args->hash());
    (*options.tempQuestionnaire)["days"] = 4;
    EXPECT_FALSE(*schedule.args == *ScheduleRoute("s1", options).args);

    EXPECT_FALSE(*RoutineListRoute({}, nullptr, true, "Workouts").args == *RoutineListRoute({}, nullptr, true, "Mine").args);
}

TEST(RouteClasses, AMissingOrWrongArgumentShowsTheFailurePageWithItsReason)
{
    ClassRouterFixture f("admin");
    f.router->navigate(std::string("/settings"));
    // Opened by value without the record or the identifier the lecture reader needs.
    f.router->navigator()->push(PageRouteInfo{LectureRoute::kName, nullptr, {}, {}, {}});
    EXPECT_EQ(f.shown(), "LectureRoute");
    EXPECT_NE(f.top().failure().find("\"id\""), std::string::npos) << f.top().failure();

    f.router->navigator()->push(PageRouteInfo{LectureRoute::kName, std::make_shared<PostRouteArgs>(), {{"id", "l1"}}, {}, {}});
    EXPECT_NE(f.top().failure().find("LectureRouteArgs"), std::string::npos) << f.top().failure();
    EXPECT_NE(f.top().failure().find("PostRouteArgs"), std::string::npos) << f.top().failure();
}

} // namespace
