#include "components/shared/exercises/exercise-info.h"
#include "components/shared/exercises/exercise-video.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include "support/english-record-texts.h"
#include "support/text-switch.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// An entry as "kind:text[icon]fill/style size", with "!" for a tappable one, or "." for a dot.
std::string describe(const InfoChip &chip)
{
    if (chip.kind == "dot")
        return ".";
    std::string out = chip.kind.toStdString() + ":" + chip.text.toStdString();
    if (!chip.icon.isEmpty())
        out += "[" + chip.icon.toStdString() + "]";
    out += " " + chip.fill.toStdString() + "/" + chip.textStyle.toStdString() + " " + std::to_string(chip.fontSize);
    return chip.tappable ? out + "!" : out;
}

std::vector<std::string> describe(const std::vector<InfoChip> &items)
{
    std::vector<std::string> out;
    for (const auto &item : items)
        out.push_back(describe(item));
    return out;
}

using Strings = std::vector<std::string>;

class ExerciseInfoItems : public testing::Test {
protected:
    static ValuePtr<ExerciseRoutine> plan(const std::string &json) { return exerciseFromJson(Json::parse(json)); }
    static ValuePtr<ExerciseWorkout> log(const std::string &json) { return exerciseFromJsonWorkout(Json::parse(json)); }

    test::EnglishRecordTexts texts;
};

constexpr const char *kPlanned = R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": 3,
    "behavior": {"repRange": "8-12", "intensity": "2", "rest": 90}})";

TEST_F(ExerciseInfoItems, PlannedExerciseShowsSetsPrescriptionAndRest)
{
    auto exercise = plan(kPlanned);
    ExerciseInfoOptions options;
    options.setCount = 3;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(exercise.get(), options)),
              (Strings{"chip:3 Sets background05/labelSmall 12", "chip:8-12 Reps @ 2 RIR background05/labelSmall 12!",
                       "chip:01:30[pause] background05/labelSmall 12"}));

    // Inverse fills every chip with the accent; the counts and rest are left out when asked.
    options.inverseForegroundColor = true;
    options.showRest = false;
    options.setCount = 1;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(exercise.get(), options)),
              (Strings{"chip:1 Set primaryAccent/labelSmall 12", "chip:8-12 Reps @ 2 RIR primaryAccent/labelSmall 12!"}));
    options.showSetCount = false;
    EXPECT_EQ(ExerciseInfoWrap::buildItems(exercise.get(), options).size(), 1u);
}

TEST_F(ExerciseInfoItems, CompactEntriesArePlainTextsBetweenDotsButRestStaysAChip)
{
    auto exercise = plan(kPlanned);
    ExerciseInfoOptions options;
    options.setCount = 3;
    options.compact = true;
    options.insertSeparators = true;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(exercise.get(), options)),
              (Strings{"text:3 Sets background05/bodySmall 0", ".", "text:8-12 Reps @ 2 RIR background05/bodySmall 0!", ".",
                       "chip:01:30[pause] background05/labelSmall 10"}));
}

TEST_F(ExerciseInfoItems, LoggedExerciseCountsDoneSetsAndTurnsSuccessfulWhenAllAreDone)
{
    const std::string head = R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "behavior": {"repRange": "8"}, "sets": )";
    ExerciseInfoOptions options;
    options.setCount = 3;
    auto partly = log(head + R"([{"reps": 8}, {"reps": 7}, {}]})");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(partly.get(), options).front()), "chip:2/3 Sets background05/labelSmall 12");
    auto done = log(head + R"([{"reps": 8}, {"reps": 7}, {"reps": 6}]})");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(done.get(), options).front()), "chip:3/3 Sets success/labelSmall 12");
    // A right-hand side is not a set of its own: one of two pairs done.
    auto sides = log(head + R"([{"isLeft": true, "reps": 8}, {"isRight": true, "reps": 8}, {"isLeft": true}, {"isRight": true}]})");
    options.setCount = 2;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(sides.get(), options).front()), "chip:1/2 Sets background05/labelSmall 12");
}

// The set count once read "3 Sets" in every language.
TEST_F(ExerciseInfoItems, TheSetCountIsInTheLanguageOfTheTexts)
{
    test_support::TextsIn german(AppLocale::de);
    ExerciseInfoOptions options;
    options.setCount = 3;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(plan(kPlanned).get(), options).front()),
              "chip:3 Sätze background05/labelSmall 12");
    options.setCount = 1;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(plan(kPlanned).get(), options).front()),
              "chip:1 Satz background05/labelSmall 12");
    options.setCount = 3;
    auto partly = log(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": [{"reps": 8}, {}, {}]})");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(partly.get(), options).front()), "chip:1/3 Sätze background05/labelSmall 12");
}

struct GoalCase {
    const char *behavior;
    std::vector<std::string> entries;
};

class ExerciseInfoGoals : public ExerciseInfoItems, public testing::WithParamInterface<GoalCase> {};

TEST_P(ExerciseInfoGoals, ShowGoalOrPrescriptionThenRestOrInterval)
{
    auto exercise = plan(std::string(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Plank", "behavior": )")
                         + GetParam().behavior + "}");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(exercise.get())), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseInfoGoals,
    testing::Values(
        GoalCase{R"({"repRange": "8", "rest": -1})",
                 {"chip:8 Reps background05/labelSmall 12!", "chip:Rest as needed[pause] background05/labelSmall 12"}},
        GoalCase{R"({"repRange": "8", "rest": 0})",
                 {"chip:8 Reps background05/labelSmall 12!", "chip:00:00[pause] background05/labelSmall 12"}},
        GoalCase{R"({"goal": 60, "useSecondsGoal": true})",
                 {"chip:01:00 Sec. background05/labelSmall 12", "chip:00:00[pause] background05/labelSmall 12"}},
        GoalCase{R"({"goal": 59, "useSecondsGoal": true, "rest": 30})",
                 {"chip:59 Sec. background05/labelSmall 12", "chip:00:30[pause] background05/labelSmall 12"}},
        GoalCase{R"({"goal": 10, "useRepGoal": true, "rest": 30})",
                 {"chip:10 Reps background05/labelSmall 12", "chip:00:30[pause] background05/labelSmall 12"}},
        // A goal without its flag is shown as the prescription label, which explains itself.
        GoalCase{R"({"goal": 10, "repRange": "8-12"})",
                 {"chip:10 Reps background05/labelSmall 12!", "chip:00:00[pause] background05/labelSmall 12"}},
        GoalCase{R"({"repRange": "8", "isEmom": true})",
                 {"chip:8 Reps background05/labelSmall 12!", "chip:EMOM 60s[timer] background05/labelSmall 12"}},
        GoalCase{R"({"repRange": "8", "isEmom": true, "emomDuration": 45})",
                 {"chip:8 Reps background05/labelSmall 12!", "chip:EMOM 45s[timer] background05/labelSmall 12"}},
        GoalCase{R"({"repRange": "100", "repRangeMetric": "Distance"})",
                 {"chip:100 m background05/labelSmall 12!", "chip:00:00[pause] background05/labelSmall 12"}},
        GoalCase{R"({"rest": 60})", {"chip:01:00[pause] background05/labelSmall 12"}}));

TEST_F(ExerciseInfoItems, WarmupBlockShowsItsDurationAndSizeInsteadOfSetsAndRest)
{
    const std::string member = R"({"type": "BASE_EXERCISE", "name": "Circles", "exerciseDuration": 30})";
    auto block = plan(R"({"type": "SUPERSET_EXERCISE", "id": "w", "name": "Warm-up", "isWarmup": true, "sets": 1,
                          "exercises": [)" + member + "," + member + "," + member + "]}");
    ExerciseInfoOptions options;
    options.setCount = 1;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(block.get(), options)),
              (Strings{"chip:01:30[timer] background05/labelSmall 12", "text:3 Warmup Exercises background05/labelSmall 12"}));

    // A block without members lasts nothing, and a set count above one is shown.
    auto empty = plan(R"({"type": "SUPERSET_EXERCISE", "id": "w", "name": "Warm-up", "isWarmup": true, "exercises": []})");
    options.setCount = 2;
    options.compact = true;
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(empty.get(), options)),
              (Strings{"text:2 Sets background05/bodySmall 0", "text:00:00[timer] background05/bodySmall 0",
                       "text:0 Warmup Exercises background05/labelSmall 10"}));
}

TEST_F(ExerciseInfoItems, GroupsShowTheirMembersPrescriptionWithoutRest)
{
    auto superset = plan(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "sets": 3, "exercises": [
        {"type": "BASE_EXERCISE", "name": "Dip", "behavior": {"repRange": "5", "rest": 60}},
        {"type": "BASE_EXERCISE", "name": "Row", "behavior": {"repRange": "9"}}]})");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(superset.get())), (Strings{"chip:5 Reps background05/labelSmall 12!"}));
    auto alternatives = plan(R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either", "selectedExercise": 1,
        "exercises": [{"type": "BASE_EXERCISE", "name": "Dip", "behavior": {"repRange": "5"}},
                      {"type": "BASE_EXERCISE", "name": "Row", "behavior": {"repRange": "9"}}]})");
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(alternatives.get())), (Strings{"chip:9 Reps background05/labelSmall 12!"}));

    // Without a slot only the given set count is shown, and the prescription of a given behaviour explains
    // nothing, having no exercise to explain.
    ExerciseInfoOptions options;
    options.setCount = 4;
    options.behavior = ExerciseBehavior::fromJson(Json::parse(R"({"repRange": "3"})"));
    EXPECT_EQ(describe(ExerciseInfoWrap::buildItems(static_cast<ExerciseRoutine *>(nullptr), options)),
              (Strings{"chip:4 Sets background05/labelSmall 12", "chip:3 Reps background05/labelSmall 12"}));
}

TEST_F(ExerciseInfoItems, RestAndSecondsGoalTexts)
{
    EXPECT_EQ(getRestString(-1), "Rest as needed");
    EXPECT_EQ(getRestString(0), "00:00");
    EXPECT_EQ(getRestString(125), "02:05");
    EXPECT_EQ(secGoalString(45), "45 Sec.");
    EXPECT_EQ(secGoalString(59), "59 Sec.");
    EXPECT_EQ(secGoalString(60), "01:00 Sec.");
    EXPECT_EQ(secGoalString(90), "01:30 Sec.");
}

TEST_F(ExerciseInfoItems, VideoShowsTheAttachmentWithItsOwnTypeElseThePreview)
{
    auto look = [](const std::string &keys) {
        return ExerciseVideoLook::of(ExercisePreset::fromJson(Json::parse(R"({"id": "p", "name": "Dip")" + keys + "}")));
    };
    const auto tutorial = look(R"(, "previewType": "image", "attachment": {"fileUrl": "https://x/dip.mp4",
        "fileType": "video", "thumbnailUrl": "https://x/dip.jpg", "isTutorial": true})");
    EXPECT_TRUE(tutorial.fromAttachment);
    EXPECT_EQ(tutorial.url, "https://x/dip.mp4");
    EXPECT_EQ(tutorial.type, "video");
    EXPECT_EQ(tutorial.thumbnailUrl, "https://x/dip.jpg");
    EXPECT_TRUE(tutorial.isTutorial);
    // The attachment media item reads the attachment itself, to resolve private media.
    EXPECT_EQ(tutorial.attachment.value("fileUrl").toString(), "https://x/dip.mp4");
    EXPECT_EQ(tutorial.attachment.value("isTutorial").toBool(), true);
    // Without a type of its own the attachment takes the preset's preview type; no tutorial flag is none.
    const auto untyped = look(R"(, "previewType": "image", "attachment": {"fileUrl": "https://x/dip.webp"})");
    EXPECT_EQ(untyped.type, "image");
    EXPECT_FALSE(untyped.isTutorial);
    EXPECT_TRUE(look("").attachment.isEmpty()) << "no attachment, no picture at all";
}

} // namespace
