#include "auto_router/client-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "components/shared/exercises/exercise-view-actions.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "router-fixture.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::AppTableFixture;

namespace {

struct ShortcutFixture : AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    ShortcutFixture() : AppTableFixture(true, MovaraAppId::MOVARA, false)
    {
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        session.signInAsClient();
        router->navigate(std::string("/home"));
    }
    StackRouter &navigator() { return *router->navigator(); }
    const PresetRouteArgs &openedPreset()
    {
        const PageRouteInfo &route = navigator().top()->route();
        EXPECT_EQ(route.routeName, "PresetRoute");
        const auto *args = dynamic_cast<const PresetRouteArgs *>(route.args.get());
        EXPECT_TRUE(args);
        return *args;
    }
};

TEST(NavigationShortcuts, AProgressionOpensItsParentPresetAtItself)
{
    ShortcutFixture f;
    navigation::PresetTarget progression{"q", "p"};
    EXPECT_TRUE(navigation::openTutorPagePreset(f.navigator(), progression, true));
    EXPECT_EQ(f.openedPreset().presetId, "p");
    EXPECT_EQ(f.openedPreset().startProgressionId, "q");
    EXPECT_TRUE(f.openedPreset().showWorkoutControls);

    GoalJourneyItem item = GoalJourneyItem::fromJson(Json{{"id", "i1"}, {"presetId", "q"}, {"parentPresetId", "p"}});
    EXPECT_TRUE(navigation::openTutorPageItem(f.navigator(), item));
    EXPECT_EQ(f.openedPreset().presetId, "q") << "an item opens its own preset";
    EXPECT_EQ(f.openedPreset().startProgressionId, "q");

    EXPECT_TRUE(navigation::openTutorPagePreset(f.navigator(), navigation::PresetTarget{"p", std::nullopt}));
    EXPECT_EQ(f.openedPreset().presetId, "p");
    EXPECT_EQ(f.openedPreset().startProgressionId, std::nullopt);
    EXPECT_FALSE(f.openedPreset().showWorkoutControls);

    try {
        navigation::openTutorPagePreset(f.navigator(), std::nullopt);
        ADD_FAILURE();
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Cant open tutor without the exercise or its id");
    }
}

TEST(NavigationShortcuts, TheExerciseViewsTutorButtonOpensThePresetPageOfTheShownExercise)
{
    ShortcutFixture f;
    ExerciseViewActions actions;
    const RoutedPage *before = f.navigator().top();
    actions.openTutor(ExerciseHandle::plan(exerciseFromJson(
        Json{{"type", "BASE_EXERCISE"}, {"id", "slot"}, {"name", "Dip"}, {"presetId", "q"}, {"parentPresetId", "p"}})));
    EXPECT_EQ(f.navigator().top(), before) << "no router, no page";

    actions.setRouter(&f.navigator());
    actions.openTutor(ExerciseHandle::plan(exerciseFromJson(
        Json{{"type", "BASE_EXERCISE"}, {"id", "slot"}, {"name", "Dip"}, {"presetId", "q"}, {"parentPresetId", "p"}})));
    EXPECT_EQ(f.openedPreset().presetId, "p") << "a level opens its parent";
    EXPECT_EQ(f.openedPreset().startProgressionId, "q");
    EXPECT_FALSE(f.openedPreset().showWorkoutControls);

    // A superset shows its first member; a performed exercise without a preset id opens its own id.
    f.navigator().pop();
    actions.openTutor(ExerciseHandle::log(exerciseFromJsonWorkout(Json{
        {"type", "SUPERSET_EXERCISE"}, {"id", "ss"}, {"name", "Pair"}, {"currentPlayerIndex", 0},
        {"exercises", Json::array({Json{{"type", "BASE_EXERCISE"}, {"id", "own"}, {"name", "Row"}, {"sets", Json::array()}}})}})));
    EXPECT_EQ(f.openedPreset().presetId, "own");
    EXPECT_EQ(f.openedPreset().startProgressionId, std::nullopt);
}

TEST(NavigationShortcuts, TheSetPageShowsTheExercisesAuthorAndIsASubmissionPageForACoach)
{
    ShortcutFixture f;
    f.session.signInAsCoach();
    f.router->navigate(std::string("/coaching/home"));
    auto exercise = std::make_shared<BaseExerciseWorkout>();
    exercise->entryId = "e1";
    exercise->createdBy = "client-7";
    auto set = std::make_shared<ExerciseSet>();
    set->id = "s1";
    navigation::ExerciseSetPageOptions options;
    options.exercise = exercise;
    options.exerciseSet = set;
    EXPECT_TRUE(navigation::openExerciseSetPage(f.navigator(), navigation::SignedInUser{"coach-1", true}, options));
    const PageRouteInfo &route = f.navigator().top()->route();
    ASSERT_EQ(route.routeName, "ExerciseSetNoteRoute");
    const auto *args = dynamic_cast<const ExerciseSetNoteRouteArgs *>(route.args.get());
    ASSERT_TRUE(args);
    EXPECT_EQ(args->uid, "client-7");
    EXPECT_EQ(args->entryId, "e1");
    EXPECT_EQ(args->setId, "s1");
    EXPECT_TRUE(args->isSubmissionPage);

    options.isSubmissionPage = false;
    exercise->createdBy.reset();
    EXPECT_TRUE(navigation::openExerciseSetPage(f.navigator(), navigation::SignedInUser{"coach-1", true}, options));
    const auto *own = dynamic_cast<const ExerciseSetNoteRouteArgs *>(f.navigator().top()->route().args.get());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->uid, "coach-1") << "without an author, the signed-in user";
    EXPECT_FALSE(own->isSubmissionPage) << "as asked";
}

} // namespace
