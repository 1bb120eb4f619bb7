#include "components/shared/exercises/exercise-card.h"
#include "components/shared/exercises/exercise-views.singleton.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include "i18n/locale-settings.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

ValuePtr<ExerciseRoutine> plan(const std::string &json)
{
    return exerciseFromJson(Json::parse(json));
}

ValuePtr<ExerciseWorkout> log(const std::string &json)
{
    return exerciseFromJsonWorkout(Json::parse(json));
}

struct SetCountCase {
    const char *exercise;
    bool logForm;
    std::optional<int64_t> overwrite;
    std::optional<int64_t> count;
};

class CardSetCount : public testing::TestWithParam<SetCountCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(CardSetCount, CountsByKind)
{
    const auto &c = GetParam();
    if (c.logForm) {
        const auto exercise = log(c.exercise);
        ASSERT_TRUE(exercise);
        EXPECT_EQ(getSetCount(*exercise, c.overwrite), c.count);
    } else {
        const auto exercise = plan(c.exercise);
        ASSERT_TRUE(exercise);
        EXPECT_EQ(getSetCount(*exercise, c.overwrite), c.count);
    }
}

constexpr const char *kPairs = R"({"type": "BASE_EXERCISE", "id": "e", "name": "Lunge",
    "sets": [{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}]})";
constexpr const char *kSupersetWithoutRounds = R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair",
    "exercises": [{"type": "BASE_EXERCISE", "name": "Dip"}]})";
constexpr const char *kLoggedSupersetWithoutRounds = R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair",
    "currentPlayerIndex": 0, "exercises": [{"type": "BASE_EXERCISE", "id": "m", "name": "Dip", "sets": []}]})";
constexpr const char *kLoggedAlternatives = R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either",
    "exercises": [{"type": "BASE_EXERCISE", "id": "m", "name": "Dip", "sets": []}]})";
constexpr const char *kAlternatives = R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either",
    "exercises": [{"type": "BASE_EXERCISE", "name": "Dip"}, {"type": "BASE_EXERCISE", "name": "Row"}]})";

INSTANTIATE_TEST_SUITE_P(
    , CardSetCount,
    testing::Values(SetCountCase{R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": 4})", false, {}, 4},
                    SetCountCase{R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": 4})", false, 2, 2},
                    SetCountCase{R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50})", false, {}, std::nullopt},
                    SetCountCase{kPairs, true, {}, 2},
                    SetCountCase{kPairs, true, 5, 5},
                    SetCountCase{R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": []})", true, {}, 0},
                    SetCountCase{kSupersetWithoutRounds, false, 5, 1},
                    SetCountCase{kLoggedSupersetWithoutRounds, true, 5, 1},
                    SetCountCase{R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "sets": 3, "exercises": []})", false, {}, 3},
                    SetCountCase{kAlternatives, false, 3, std::nullopt},
                    SetCountCase{kLoggedAlternatives, true, {}, std::nullopt}));

class ExerciseCardRules : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(ExerciseCardRules, AlternativesLineCountsTheOtherMembers)
{
    EXPECT_EQ(alternativesLine(1), "0 Alternative");
    EXPECT_EQ(alternativesLine(2), "1 Alternative");
    EXPECT_EQ(alternativesLine(3), "2 Alternatives");
    EXPECT_EQ(alternativesLine(4), "3 Alternatives");

    // The card reads the group's size from the group handed with the exercise.
    const auto member = ExerciseHandle::plan(plan(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip"})"));
    const auto group = ExerciseHandle::plan(plan(kAlternatives));
    EXPECT_EQ(ExerciseViews::card(member, {}, QVariant::fromValue(group)).alternativesLine, "1 Alternative");
    EXPECT_EQ(ExerciseViews::card(member).alternativesLine, "");
}

TEST_F(ExerciseCardRules, NoteAndTutorButtonsFollowTheExercise)
{
    auto withNotes = [](const std::string &keys) {
        return exerciseCard(*plan(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip")" + keys + "}"));
    };
    EXPECT_EQ(withNotes(R"(, "note": "Slow down")").note, "Slow down");
    EXPECT_EQ(withNotes(R"(, "note": "")").note, "");
    // The selected level's own note comes first, and an empty one lets the exercise's through.
    const std::string levels = R"(, "progressions": [{"id": "p1", "name": "Knee", "note": "Knees down"}],
        "selectedProgressionId": "p1", "note": "Own")";
    EXPECT_EQ(withNotes(levels).note, "Knees down");
    EXPECT_FALSE(withNotes("").showTutor);
    EXPECT_TRUE(withNotes(R"(, "presetId": "pr")").showTutor);
    EXPECT_TRUE(withNotes(R"(, "parentPresetId": "parent")").showTutor);

    auto superset = exerciseCard(*plan(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "note": "Alternate",
        "presetId": "pr", "exercises": [{"type": "BASE_EXERCISE", "name": "Dip", "presetId": "x"}]})"));
    EXPECT_EQ(superset.note, "Alternate");
    EXPECT_FALSE(superset.showTutor);
}

TEST_F(ExerciseCardRules, NotIncludedReplacesAChallengeBadgeAndShowsALock)
{
    const auto excluded = exerciseCard(
        *plan(R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50, "prerequisiteFulfilled": false})"));
    EXPECT_EQ(excluded.title.badgeKind, "text");
    EXPECT_EQ(excluded.title.badgeLabel, "Not included");
    EXPECT_TRUE(excluded.title.twoLines());
    EXPECT_TRUE(excluded.showLock);

    const auto challenge = exerciseCard(
        *plan(R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50, "prerequisiteFulfilled": true})"));
    EXPECT_EQ(challenge.title.badgeKind, "help");
    EXPECT_EQ(challenge.title.badgeLabel, "Rep Challenge");
    EXPECT_EQ(challenge.title.helpTitle, "Rep Challenge Exercise");
    EXPECT_FALSE(challenge.showLock);

    EXPECT_EQ(exerciseTitle(*log(R"({"type": "TIME_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeTime": 60, "sets": []})")).helpTitle,
              "Time Challenge Exercise");
    const auto emom = exerciseTitle(*plan(R"({"type": "EMOM_TYPE", "id": "e", "name": "Dip"})"));
    EXPECT_EQ(emom.badgeLabel, "EMOM Exercise");
    EXPECT_EQ(emom.helpTitle, "EMOM");
    EXPECT_TRUE(emom.helpText.startsWith("EMOM stands for \"Every minute on the minute\"."));
}

TEST_F(ExerciseCardRules, ChallengeBadgesSpeakTheLanguageChosen)
{
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::de)));
    const auto challenge = exerciseTitle(*plan(R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50})"));
    const auto excluded = exerciseTitle(
        *plan(R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50, "prerequisiteFulfilled": false})"));
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)));
    EXPECT_EQ(challenge.badgeLabel, "Wiederholungs-Challenge");
    EXPECT_TRUE(challenge.helpText.startsWith("Bei dieser Übung hast du ein Wiederholungsziel")) << challenge.helpText.toStdString();
    EXPECT_EQ(excluded.badgeLabel, "Nicht enthalten");
}

TEST_F(ExerciseCardRules, TitleShowsTheLevelAndTheExerciseWhenTheyDiffer)
{
    auto title = [](const std::string &level, const std::string &selected) {
        return exerciseTitle(*plan(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Push-up", "progressions": [{"id": "p1", "name": ")"
                                   + level + R"("}], "selectedProgressionId": ")" + selected + R"("})"));
    };
    const auto two = title("Knee Push-up", "p1");
    EXPECT_EQ(two.name, "Knee Push-up");
    EXPECT_EQ(two.secondName, "Push-up");
    EXPECT_TRUE(two.twoLines());
    const auto same = title("Push-up", "p1");
    EXPECT_EQ(same.name, "Push-up");
    EXPECT_FALSE(same.twoLines());
    EXPECT_EQ(title("Knee Push-up", "none").name, "Push-up");

    const auto superset = exerciseTitle(*plan(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair",
        "exercises": [{"type": "BASE_EXERCISE", "name": "Dip", "progressions": [{"id": "p", "name": "Bench Dip"}],
                       "selectedProgressionId": "p"}]})"));
    EXPECT_EQ(superset.name, "Pair");
    EXPECT_FALSE(superset.twoLines());

    EXPECT_EQ(ExerciseTitleLook::maxFontSize(false, false, false), 17);
    EXPECT_EQ(ExerciseTitleLook::maxFontSize(false, false, true), 20);
    EXPECT_EQ(ExerciseTitleLook::maxFontSize(true, false, false), 16);
    EXPECT_EQ(ExerciseTitleLook::maxFontSize(true, false, true), 18);
    EXPECT_EQ(ExerciseTitleLook::maxFontSize(true, true, true), 14);
    EXPECT_EQ(ExerciseTitleLook::maxFontSize(false, true, false), 14);
}

TEST_F(ExerciseCardRules, PreviewIsTheShownPresetsPictureUnderItsTag)
{
    const auto card = exerciseCard(*plan(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "exercises": [
        {"type": "BASE_EXERCISE", "id": "m", "name": "Dip", "previewType": "image", "previewUrl": "https://x/dip.webp",
         "progressions": [{"id": "p", "name": "Bench Dip", "previewType": "image", "previewUrl": "https://x/bench.webp"}],
         "selectedProgressionId": "p"}]})"));
    EXPECT_EQ(card.heroTag, "exercise_preview_p");
    EXPECT_EQ(card.previewUrl, "https://x/bench.webp");
    // An empty group has no picture to show and still its rounds.
    const auto empty = exerciseCard(*plan(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "exercises": []})"));
    EXPECT_EQ(empty.heroTag, "");
    EXPECT_TRUE(empty.hasSetCount);
    EXPECT_EQ(empty.setCount, 1);
}

TEST_F(ExerciseCardRules, SetCounterTextAndSize)
{
    EXPECT_EQ(setCounterText(std::nullopt, "x"), "-x");
    EXPECT_EQ(setCounterText(3, "x"), "3x");
    EXPECT_EQ(setCounterFontSize(std::nullopt, false), 16);
    EXPECT_EQ(setCounterFontSize(9, false), 16);
    EXPECT_EQ(setCounterFontSize(10, false), 12);
    EXPECT_EQ(setCounterFontSize(9, true), 20);
    EXPECT_EQ(setCounterFontSize(10, true), 16);
}

} // namespace
