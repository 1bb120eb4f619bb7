#include "components/pages/profile-page/profile-page.view-model.h"
#include "components/pages/profile-page/personal-nutrition-answers.h"

#include "components/content-cards/content-records.h"
#include "i18n/locale-settings.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

using RoutinePtr = ProfilePageViewModel::RoutinePtr;
using SchedulePtr = ProfilePageViewModel::SchedulePtr;

RoutinePtr routineRef(const std::string &id)
{
    auto made = std::make_shared<Routine>();
    made->id = id;
    return made;
}

SchedulePtr programWith(Json questionnaire)
{
    auto program = std::make_shared<SequentialSchedule>();
    program->questionnaire = std::move(questionnaire);
    return program;
}

Json questionnaireIncluding(std::optional<int> include)
{
    Json nutrition = {{"goal", 0}, {"dietIntensity", 1}, {"activity", 2}};
    if (include)
        nutrition["include"] = *include;
    return {{"meta", {{"weight", "80"}, {"height", "180"}, {"age", "30"}, {"gender", 0}}}, {"nutrition", nutrition}};
}

/// The shared state the page reads, and what the page asked for.
struct ProfilePageFixture {
    std::optional<std::string> uid = std::string("u1");
    std::optional<User> user = [] {
        User made;
        made.uid = "u1";
        return made;
    }();
    SchedulePtr personalProgram;
    bool isCoachingPlatform = false;
    bool relational = true;
    std::vector<RoutinePtr> cachedRoutines;
    bool routinesLoaded = false;
    std::shared_ptr<QPromise<std::vector<RoutinePtr>>> personalLoad;
    std::shared_ptr<QPromise<std::vector<RoutinePtr>>> favoritesLoad;
    int favoriteLoads = 0;
    std::shared_ptr<QPromise<bool>> nameDialog;
    std::vector<std::string> done;

    ProfilePageViewModel::Services services()
    {
        ProfilePageViewModel::Services s;
        s.uid = [this] { return uid; };
        s.user = [this]() -> const User * { return user ? &*user : nullptr; };
        s.organizationName = [] { return std::optional<std::string>(); };
        s.personalProgram = [this] { return personalProgram; };
        s.isCoachingPlatform = isCoachingPlatform;
        s.relationalBackend = relational;
        s.personalRoutines = [this] { return cachedRoutines; };
        s.routinesLoaded = [this] { return routinesLoaded; };
        s.fetchPersonalRoutines = [this] {
            personalLoad = std::make_shared<QPromise<std::vector<RoutinePtr>>>();
            personalLoad->start();
            return personalLoad->future();
        };
        s.fetchFavoriteRoutines = [this] {
            ++favoriteLoads;
            favoritesLoad = std::make_shared<QPromise<std::vector<RoutinePtr>>>();
            favoritesLoad->start();
            return favoritesLoad->future();
        };
        s.openAffiliateDashboard = [this](const std::string &id) { done.push_back("affiliate:" + id); };
        s.openModeratorDashboard = [this] { done.push_back("moderator"); };
        s.openCoachingDashboard = [this] { done.push_back("coaching"); };
        s.openLanding = [this] { done.push_back("landing"); };
        s.showNotSignedIn = [this] { done.push_back("notSignedIn"); };
        s.createProgram = [this](const std::string &owner) {
            done.push_back("create:" + owner);
            return std::make_shared<SequentialSchedule>();
        };
        s.editProgram = [this](const SchedulePtr &) {
            nameDialog = std::make_shared<QPromise<bool>>();
            nameDialog->start();
            return nameDialog->future();
        };
        s.openProgram = [this](const SchedulePtr &) {
            done.push_back("openProgram");
            return QtFuture::makeReadyFuture();
        };
        s.openCreateRoutine = [this] { done.push_back("createRoutine"); };
        s.openWorkoutGenerator = [this] { done.push_back("generator"); };
        s.openRoutineList = [this](const std::string &source, bool replace) {
            done.push_back("list:" + source + (replace ? ":replace" : ":push"));
        };
        s.openNutrition = [this] { done.push_back("nutrition"); };
        return s;
    }
};

void settle(const std::shared_ptr<QPromise<std::vector<RoutinePtr>>> &load, std::vector<RoutinePtr> routines)
{
    load->addResult(std::move(routines));
    load->finish();
    drainEvents();
}

class ProfilePage : public ::testing::Test {
protected:
    ProfilePageFixture f;
};

} // namespace

struct HeaderCase {
    const char *tag;
    bool signedIn;
    std::optional<std::string> username;
    std::optional<std::string> email;
    const char *name;
    const char *email_shown;
};

class ProfileHeaderName : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ProfileHeaderName, NamesTheUserOnce)
{
    const HeaderCase &c = GetParam();
    ProfilePageFixture f;
    if (!c.signedIn) {
        f.uid.reset();
        f.user.reset();
    } else {
        f.user->username = c.username;
        f.user->email = c.email;
    }
    ProfilePageViewModel page(f.services());
    EXPECT_EQ(page.headerName().toStdString(), c.name);
    EXPECT_EQ(page.headerEmail().toStdString(), c.email_shown);
    EXPECT_EQ(page.isSignedIn(), c.signedIn);
}

INSTANTIATE_TEST_SUITE_P(
    , ProfileHeaderName,
    ::testing::Values(HeaderCase{"both", true, "anna", "anna@example.org", "anna", "anna@example.org"},
                    HeaderCase{"emailOnly", true, std::nullopt, "anna@example.org", "anna@example.org", ""},
                    HeaderCase{"emptyUsername", true, "", "anna@example.org", "anna@example.org", ""},
                    HeaderCase{"neither", true, std::nullopt, std::nullopt, "Error Loading User", ""},
                    HeaderCase{"signedOut", false, std::nullopt, std::nullopt, "Not Signed In", ""}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ProfilePage, SignInNowReplacesThePageWithTheLanding)
{
    f.uid.reset();
    f.user.reset();
    ProfilePageViewModel page(f.services());
    page.signIn();
    EXPECT_EQ(f.done, std::vector<std::string>{"landing"});
}

TEST_F(ProfilePage, NutritionCardOnlyWhenTheQuestionnaireIncludesIt)
{
    struct Case {
        std::optional<int> include;
        bool shown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{std::nullopt, false}}) {
        f.personalProgram = programWith(questionnaireIncluding(c.include));
        ProfilePageViewModel page(f.services());
        EXPECT_EQ(page.showsNutrition(), c.shown) << "include " << c.include.value_or(-1);
        if (c.shown) {
            EXPECT_TRUE(page.calorieGoalText().startsWith(QStringLiteral("🔥 "))) << page.calorieGoalText().toStdString();
            EXPECT_TRUE(page.calorieGoalText().endsWith(QStringLiteral(" kcal")));
            EXPECT_TRUE(page.dailyCalorieGoalText().startsWith(QStringLiteral("Daily calorie goal for ")));
            EXPECT_EQ(page.dailyCalorieGoalText(), page.dailyCalorieGoalText().toLower().replace(0, 1, QStringLiteral("D")));
        }
    }
    // German writes the goal, a noun, with its capital inside the sentence.
    const movara::test::EnglishRecordTexts treeTexts;
    Json maintenance = questionnaireIncluding(0);
    maintenance["nutrition"]["goal"] = 1;
    f.personalProgram = programWith(maintenance);
    LocaleSettings &settings = LocaleSettings::instance();
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::de)));
    EXPECT_EQ(ProfilePageViewModel(f.services()).dailyCalorieGoalText(), QString::fromUtf8("Tägliches Kalorienziel für Erhaltung"));
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::en)));
    // No questionnaire, or none that gives a calorie goal: no card either.
    f.personalProgram = programWith(Json{{"nutrition", {{"include", 0}}}});
    EXPECT_FALSE(ProfilePageViewModel(f.services()).showsNutrition());
    f.personalProgram = nullptr;
    EXPECT_FALSE(ProfilePageViewModel(f.services()).showsNutrition());
}

TEST_F(ProfilePage, RolesDecideTheDashboardsAndSections)
{
    f.user->isCoach = true;
    {
        ProfilePageViewModel page(f.services());
        EXPECT_FALSE(page.showsCoachingDashboard()) << "a coach without organisation";
        EXPECT_TRUE(page.showsWorkouts()) << "outside the coaching platform a coach trains too";
    }
    f.user->organizationId = "org";
    f.user->favoriteRoutineIds = std::vector<std::string>{"r1"};
    f.isCoachingPlatform = true;
    ProfilePageViewModel page(f.services());
    EXPECT_TRUE(page.showsCoachingDashboard());
    EXPECT_EQ(page.organizationName(), QStringLiteral("Your Organization"));
    EXPECT_FALSE(page.showsWorkouts());
    EXPECT_FALSE(page.showsFavorites());
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Hidden);
    EXPECT_EQ(f.favoriteLoads, 0);
    EXPECT_EQ(f.personalLoad, nullptr);
    EXPECT_FALSE(page.offersGenerateWorkout());
}

TEST_F(ProfilePage, DashboardButtonsOpenTheirRoutes)
{
    f.user->affiliatePartnerId = "partner";
    f.user->isAdmin = true;
    ProfilePageViewModel page(f.services());
    EXPECT_TRUE(page.showsAffiliateDashboard());
    EXPECT_TRUE(page.showsModeratorDashboard());
    page.openAffiliateDashboard();
    page.openModeratorDashboard();
    EXPECT_EQ(f.done, (std::vector<std::string>{"affiliate:partner", "moderator"}));
}

TEST_F(ProfilePage, TwoColumnsFrom1200Pixels)
{
    EXPECT_FALSE(ProfilePageViewModel::usesTwoColumns(1199));
    EXPECT_TRUE(ProfilePageViewModel::usesTwoColumns(1200));
}

TEST_F(ProfilePage, GoalJourneysInTheWideLayoutOnlyForAProgramFromAQuestionnaire)
{
    f.personalProgram = std::make_shared<SequentialSchedule>();
    f.personalProgram->goalJourneys.emplace();
    EXPECT_FALSE(ProfilePageViewModel(f.services()).showsGoalJourneysIn(false)) << "an empty map";
    GoalJourney squat;
    squat.name = "Squat";
    f.personalProgram->goalJourneys->push_back({"squat", squat});
    ProfilePageViewModel page(f.services());
    EXPECT_TRUE(page.showsGoalJourneysIn(false));
    ASSERT_EQ(page.goalJourneys().size(), 1);
    EXPECT_EQ(page.goalJourneys().front().toMap().value("name").toString(), QStringLiteral("Squat"));
    EXPECT_FALSE(page.showsGoalJourneysIn(true));
    f.personalProgram->questionnaire = Json::object();
    EXPECT_TRUE(page.showsGoalJourneysIn(true));
}

TEST_F(ProfilePage, CoachingPlatformWorkoutsLoadOncePerRefresh)
{
    f.isCoachingPlatform = true;
    ProfilePageViewModel page(f.services());
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Loading);
    ASSERT_EQ(page.workouts().size(), 3);
    EXPECT_TRUE(page.workouts().front().value<RoutineRecord>().isSkeleton);

    settle(f.personalLoad, {routineRef("b"), routineRef("a")});
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Shown);
    ASSERT_EQ(page.workouts().size(), 2);
    EXPECT_EQ(page.workouts().front().value<RoutineRecord>().id, QStringLiteral("b"));

    page.refresh();
    settle(f.personalLoad, {});
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Empty);

    page.refresh();
    f.personalLoad->setException(std::make_exception_ptr(std::runtime_error("offline")));
    f.personalLoad->finish();
    drainEvents();
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Failed);
    EXPECT_TRUE(page.workouts().isEmpty());
}

TEST_F(ProfilePage, AnOlderLoadDoesNotOverwriteANewerOne)
{
    f.isCoachingPlatform = true;
    ProfilePageViewModel page(f.services());
    const auto first = f.personalLoad;
    page.refresh();
    settle(f.personalLoad, {routineRef("new")});
    settle(first, {routineRef("old")});
    ASSERT_EQ(page.workouts().size(), 1);
    EXPECT_EQ(page.workouts().front().value<RoutineRecord>().id, QStringLiteral("new"));
}

TEST_F(ProfilePage, CoachingPlatformOnTheDocumentBackEndShowsNoWorkouts)
{
    f.isCoachingPlatform = true;
    f.relational = false;
    ProfilePageViewModel page(f.services());
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Hidden);
    EXPECT_EQ(f.personalLoad, nullptr);
}

TEST_F(ProfilePage, AthleteWorkoutsFollowTheRoutineCache)
{
    ProfilePageViewModel waiting(f.services());
    EXPECT_EQ(waiting.workoutsState(), ProfilePageViewModel::WorkoutsState::Loading);
    f.routinesLoaded = true;
    ProfilePageViewModel page(f.services());
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Hidden) << "loaded before the first publication";

    page.routinesPublished();
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Empty);
    f.cachedRoutines = {routineRef("r1")};
    page.routinesPublished();
    EXPECT_EQ(page.workoutsState(), ProfilePageViewModel::WorkoutsState::Shown);
    EXPECT_EQ(page.workouts().size(), 1);
}

TEST_F(ProfilePage, FavoritesOnlyWithFavoriteIdsAndOnlyOnceFound)
{
    f.user->favoriteRoutineIds = std::vector<std::string>{};
    {
        ProfilePageViewModel page(f.services());
        EXPECT_FALSE(page.showsFavorites());
        EXPECT_EQ(f.favoriteLoads, 0);
    }
    f.user->favoriteRoutineIds = std::vector<std::string>{"r1"};
    ProfilePageViewModel page(f.services());
    EXPECT_TRUE(page.showsFavorites());
    EXPECT_TRUE(page.favorites().isEmpty());
    settle(f.favoritesLoad, {routineRef("r1")});
    EXPECT_EQ(page.favorites().size(), 1);

    page.viewAllFavorites();
    page.viewAllWorkouts();
    EXPECT_EQ(f.done, (std::vector<std::string>{"list:favorite:replace", "list:created:push"}));
}

TEST_F(ProfilePage, NewProgramOpensOnlyAfterANameWasConfirmed)
{
    ProfilePageViewModel page(f.services());
    page.newProgram();
    f.nameDialog->addResult(false);
    f.nameDialog->finish();
    drainEvents();
    EXPECT_EQ(f.done, std::vector<std::string>{"create:u1"}) << "cancelled: nothing opened";

    page.newProgram();
    f.nameDialog->addResult(true);
    f.nameDialog->finish();
    drainEvents();
    EXPECT_EQ(f.done, (std::vector<std::string>{"create:u1", "create:u1", "openProgram"}));
}

TEST_F(ProfilePage, NewProgramWithoutAUserAsksToSignIn)
{
    f.user.reset();
    ProfilePageViewModel page(f.services());
    page.newProgram();
    EXPECT_EQ(f.done, std::vector<std::string>{"notSignedIn"});
    EXPECT_EQ(f.nameDialog, nullptr);
}

TEST_F(ProfilePage, WorkoutMenuChoices)
{
    ProfilePageViewModel page(f.services());
    page.newWorkout(QStringLiteral("create"));
    page.newWorkout(QStringLiteral("generate"));
    EXPECT_EQ(f.done, (std::vector<std::string>{"createRoutine", "generator"}));
}

// The nutrition page was opened over the program of that moment; the save goes onto the program as it is at the save.
TEST(PersonalNutritionAnswers, GoOntoTheProgramReadAtTheSaveOrSayThatThereIsNone)
{
    QObject receiver;
    const Json edited = {{"nutrition", {{"include", 0}, {"goal", "lose"}}}};
    struct Case {
        const char *name;
        SchedulePtr current; // what the read gives at the save
        bool fails;
        bool savesTheCurrent;
    };
    auto regenerated = SequentialSchedule::fromJson(
        {{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"title", "Regenerated"}, {"questionnaire", {{"nutrition", {{"include", 1}}}}}});
    for (const Case &row : {Case{"a program changed since the page opened", regenerated, false, true},
                            Case{"no program any more", nullptr, false, false},
                            Case{"the read failed", nullptr, true, false}}) {
        SCOPED_TRACE(row.name);
        std::vector<SchedulePtr> saved;
        int errors = 0;
        PersonalNutritionAnswersServices services;
        services.getPersonalProgram = [&row] {
            if (row.fails)
                return QtFuture::makeExceptionalFuture<SchedulePtr>(std::make_exception_ptr(std::runtime_error("offline")));
            return QtFuture::makeReadyFuture(row.current);
        };
        services.saveProgram = [&saved](const SchedulePtr &program) {
            saved.push_back(program);
            return QtFuture::makeReadyFuture();
        };
        services.showError = [&errors] { ++errors; };
        QFuture<void> kept = keepPersonalNutritionAnswers(&receiver, services, edited);
        drainEvents();
        ASSERT_TRUE(kept.isFinished());
        // The nutrition page keeps its editor open on a save that was not kept.
        EXPECT_EQ(kept.isValid() && [&] {
            try {
                kept.waitForFinished();
                return true;
            } catch (const std::exception &) {
                return false;
            }
        }(), row.savesTheCurrent);
        if (row.savesTheCurrent) {
            ASSERT_EQ(saved.size(), 1u);
            EXPECT_EQ(saved[0]->title, "Regenerated");
            EXPECT_EQ(saved[0]->questionnaire, edited);
            EXPECT_EQ(regenerated->questionnaire->at("nutrition").at("include"), 1) << "the cached record is not written in place";
            EXPECT_EQ(errors, 0);
        } else {
            EXPECT_TRUE(saved.empty());
            EXPECT_EQ(errors, 1);
        }
    }
}
