#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.component.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/progressive-overload-assistant-explanation.view-model.h"

#include "app/players/player-fixture.h"
#include "app/players/previous-sets-source.h"
#include "support/english-record-texts.h"

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/user.model.h"
#include "utils/progressive-overload-assistant.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

using Direction = ProgressiveOverloadAssistantHints::Direction;

constexpr const char *kHintLevels = R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8-12"},
    "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"}, {"id": "archer", "name": "Archer"}],
    "sets": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})";

class OverloadHintsTest : public PlayerTest {
protected:
    OverloadHintsTest()
    {
        prefer("PLAY_GET_READY", false);
        prefer("AUTO_FILL_RECOMMENDATIONS", false);
    }

    BaseExercisePlayer &playerOf(const std::string &exercise, bool withAssistant = true)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(exercise))}));
        BaseExercisePlayer &p = base(0);
        p.overloadAssistant = withAssistant ? std::make_unique<ProgressiveOverloadAssistant>(
                                                  p.baseExercise(), std::nullopt, false, "beginner", 80)
                                            : nullptr;
        return p;
    }

    std::unique_ptr<ExerciseSetInputs> row(int64_t index)
    {
        return std::make_unique<ExerciseSetInputs>(base(0), settings, index, std::make_unique<VirtualTickSource>(clock));
    }

    std::vector<bool> hintRows()
    {
        std::vector<bool> rows;
        for (int64_t i = 0; i < static_cast<int64_t>(exercise(0).sets.size()); ++i)
            rows.push_back(!row(i)->hintText().isEmpty());
        return rows;
    }

    test::EnglishRecordTexts texts;
};

TEST_F(OverloadHintsTest, TheHintStandsUnderTheCurrentSetAndUnderTheNextDuringTheRest)
{
    playerOf(kHintLevels);
    EXPECT_EQ(hintRows(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(row(0)->hintText().toStdString(), *base(0).overloadAssistant->getRecommendation(exercise(0).sets[0]));

    state(0).setResting(true);
    EXPECT_EQ(hintRows(), (std::vector<bool>{false, true, false})) << "the rest after set 1 prepares set 2";

    settings.setShowProgressionRecommendation(false);
    EXPECT_EQ(hintRows(), (std::vector<bool>{false, false, false}));

    playerOf(kHintLevels, false);
    EXPECT_EQ(hintRows(), (std::vector<bool>{false, false, false})) << "no assistant, no hint";
}

TEST_F(OverloadHintsTest, ThePreviousResultGivesWayToTheHint)
{
    // The previous result stands below the inputs while the prescription takes the heading.
    PreviousSetsSource previous;
    for (int i = 0; i < 3; ++i)
        previous.sets.push_back(ExerciseSet::fromJson(Json::parse(R"({"reps": 9})")));
    services.statuses = &previous;
    playerOf(kHintLevels, false);
    const QString line = row(0)->previousResultLine();
    ASSERT_FALSE(line.isEmpty());
    playerOf(kHintLevels);
    EXPECT_TRUE(row(0)->previousResultLine().isEmpty());
    EXPECT_EQ(row(1)->previousResultLine(), line) << "other rows keep theirs";
}

struct HintTextCase {
    const char *name;
    bool lbs;
    /// Last time's sets, all three at the same weight.
    const char *lastTime;
    std::string hint;
};

class OverloadHintTexts : public OverloadHintsTest, public ::testing::WithParamInterface<HintTextCase> {};

// Last time's sets above the range ask for more weight, within it for more reps, below it for less weight; the
// hint under the set and the sheet behind it say the same, in the unit the user works in.
TEST_P(OverloadHintTexts, FollowLastTimeInTheUsersUnit)
{
    const HintTextCase &c = GetParam();
    texts.fakes.lbs = c.lbs;
    std::vector<ExerciseSet> logged;
    for (const Json &set : Json::parse(c.lastTime))
        logged.push_back(ExerciseSet::fromJson(set));
    BaseExercisePlayer &p = playerOf(R"({"id": "e", "name": "Bench", "isWeighted": true, "behavior": {"repRange": "8-12"},
                                         "sets": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})");
    p.overloadAssistant = std::make_unique<ProgressiveOverloadAssistant>(
        p.baseExercise(), ExerciseStatus("status", std::nullopt, logged), false, "beginner", 80);
    EXPECT_EQ(row(0)->hintText().toStdString(), c.hint);
    const ExerciseSetInputsViewModel shown(p, settings, 0, std::make_unique<VirtualTickSource>(clock), nullptr);
    EXPECT_EQ(shown.hintMarkup().toStdString(), c.hint + " <u>Learn more...</u>");
    ProgressiveOverloadAssistantExplanationViewModel explanation(p, settings, 0);
    EXPECT_EQ(explanation.recommendation().toStdString(), c.hint);
    EXPECT_EQ(explanation.prescription(), "Prescription: 8-12 Reps");
}

INSTANTIATE_TEST_SUITE_P(
    , OverloadHintTexts,
    ::testing::Values(
        HintTextCase{"TooEasyInKilograms", false,
                     R"([{"reps": 13, "weight": 50}, {"reps": 13, "weight": 50}, {"reps": 13, "weight": 50}])",
                     "Try to go for 9 Reps (-4 prev.) or more at 55 kg (+5 prev.)."},
        HintTextCase{"InRangeInKilograms", false,
                     R"([{"reps": 10, "weight": 50}, {"reps": 10, "weight": 50}, {"reps": 10, "weight": 50}])",
                     "Try to go for 11 Reps (+1 prev.) or more at 50 kg."},
        HintTextCase{"TooHardInKilograms", false,
                     R"([{"reps": 6, "weight": 50}, {"reps": 6, "weight": 50}, {"reps": 6, "weight": 50}])",
                     "Try to go for 10 Reps (+4 prev.) or more at 45 kg (-5 prev.)."},
        HintTextCase{"TooEasyInPounds", true,
                     R"([{"reps": 13, "weight": 100, "weightUnit": "lbs"}, {"reps": 13, "weight": 100, "weightUnit": "lbs"},
                         {"reps": 13, "weight": 100, "weightUnit": "lbs"}])",
                     "Try to go for 11 Reps (-2 prev.) or more at 105 lbs (+5 prev.)."},
        HintTextCase{"InRangeInPounds", true,
                     R"([{"reps": 10, "weight": 100, "weightUnit": "lbs"}, {"reps": 10, "weight": 100, "weightUnit": "lbs"},
                         {"reps": 10, "weight": 100, "weightUnit": "lbs"}])",
                     "Try to go for 11 Reps (+1 prev.) or more at 100 lbs."},
        HintTextCase{"TooHardInPounds", true,
                     R"([{"reps": 6, "weight": 100, "weightUnit": "lbs"}, {"reps": 6, "weight": 100, "weightUnit": "lbs"},
                         {"reps": 6, "weight": 100, "weightUnit": "lbs"}])",
                     "Try to go for 10 Reps (+4 prev.) or more at 90 lbs (-10 prev.)."}),
    [](const auto &info) { return std::string(info.param.name); });

struct OverloadButtonCase {
    const char *name;
    std::optional<std::string> selected;
    std::optional<int64_t> advice;
    Direction direction;
    const char *after;
};

class OverloadHintButton : public OverloadHintsTest, public ::testing::WithParamInterface<OverloadButtonCase> {};

TEST_P(OverloadHintButton, OffersOnlyAProgressionThereIsAndMovesToIt)
{
    const OverloadButtonCase &c = GetParam();
    BaseExercisePlayer &p = playerOf(kHintLevels);
    p.baseExercise().selectedProgressionId = c.selected;
    p.overloadAssistant->progressionRecommendation = c.advice;
    auto hinted = row(0);
    ASSERT_FALSE(hinted->hintText().isEmpty());
    EXPECT_EQ(hinted->hintDirection(), c.direction);
    int published = 0;
    QObject::connect(&p.playerState(), &PlayerState::stateChanged, [&](bool) { ++published; });
    hinted->applyHint();
    EXPECT_EQ(p.baseExercise().selectedProgressionId.value_or(""), c.after);
    EXPECT_EQ(published, c.direction == Direction::none ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    , OverloadHintButton,
    ::testing::Values(OverloadButtonCase{"Progress", "knee", 1, Direction::progress, "full"},
                      OverloadButtonCase{"Regress", "full", -1, Direction::regress, "knee"},
                      OverloadButtonCase{"ProgressOnTheLast", "archer", 1, Direction::none, "archer"},
                      OverloadButtonCase{"RegressOnTheFirst", "knee", -1, Direction::none, "knee"},
                      OverloadButtonCase{"StayWhereItIs", "full", 0, Direction::none, "full"},
                      OverloadButtonCase{"NothingSelected", std::nullopt, 1, Direction::none, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverloadHintsTest, ProgressingRecomputesTheRecommendationBeforeTheStateIsPublished)
{
    BaseExercisePlayer &p = playerOf(kHintLevels);
    p.baseExercise().selectedProgressionId = "knee";
    p.overloadAssistant->progressionRecommendation = 1;
    std::optional<int64_t> seenAdvice = 7;
    QObject::connect(&p.playerState(), &PlayerState::stateChanged,
                     [&](bool) { seenAdvice = p.overloadAssistant->progressionRecommendation; });
    row(0)->applyHint();
    EXPECT_NE(seenAdvice, std::optional<int64_t>(1)) << "the advice was worked out again for the new progression";
}

struct OverloadQuestionCase {
    const char *name;
    const char *exercise;
    std::vector<std::string> questions;
    std::string lastAnswerStart;
};

class OverloadExplanationQuestions : public OverloadHintsTest, public ::testing::WithParamInterface<OverloadQuestionCase> {};

TEST_P(OverloadExplanationQuestions, FitTheKindOfExercise)
{
    playerOf(GetParam().exercise);
    ProgressiveOverloadAssistantExplanationViewModel explanation(base(0), settings, 0);
    std::vector<std::string> questions;
    QString lastAnswer;
    for (const QVariant &entry : explanation.questions()) {
        questions.push_back(entry.toMap()["question"].toString().toStdString());
        lastAnswer = entry.toMap()["answer"].toString();
    }
    EXPECT_EQ(questions, GetParam().questions);
    EXPECT_TRUE(lastAnswer.startsWith(QString::fromStdString(GetParam().lastAnswerStart))) << lastAnswer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , OverloadExplanationQuestions,
    ::testing::Values(
        OverloadQuestionCase{"WeightedWithoutIntensity",
                     R"({"id": "e", "name": "Squat", "isWeighted": true, "behavior": {"repRange": "8"}, "sets": [{}]})",
                     {"Should I do more reps or use more weight if I can?", "What if I can't meet the recommended reps and weight?"},
                     "That's completely normal. Performance fluctuates day to day based on sleep, nutrition, and stress. "
                     "Just do what you can with good form. If you consistently fall short, the assistant will suggest lowering"},
        OverloadQuestionCase{"ProgressionsWithRpe",
                     R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8", "intensity": "8", "intensityMetric": "RPE"},
                         "progressions": [{"id": "knee", "name": "Knee"}], "sets": [{}]})",
                     {"Should I do more reps or use more weight if I can?", "What if I can't meet the recommended reps?",
                      "What is RPE?"},
                     "RPE (Rate of Perceived Exertion) is a scale from 1-10 that measures how hard a set feels. An RPE of 10 "
                     "means going to absolute failure. Your prescription of 8 RPE"},
        OverloadQuestionCase{"BasicWithRir",
                     R"({"id": "e", "name": "Plank", "behavior": {"repRange": "8", "intensity": "2"}, "sets": [{}]})",
                     {"Should I do more reps or use more weight if I can?", "What if I can't meet the recommended reps?",
                      "What is RIR?"},
                     "RIR (Reps in Reserve)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverloadHintsTest, TheFirstLiftCardNamesTheProfileTheEstimateRestsOn)
{
    User athlete;
    athlete.gender = 1;
    athlete.experienceLevel = 3;
    athlete.weight = 70;
    services.athlete = [&athlete](const std::optional<std::string> &) { return std::optional<User>(athlete); };
    BaseExercisePlayer &p = playerOf(R"({"id": "e", "name": "Squat", "isWeighted": true, "behavior": {"repRange": "8"},
                                         "sets": [{}]})");
    // As the assistant marks a first lift estimated from body weight.
    p.baseExercise().sets[0].isFirstLift = true;
    p.baseExercise().sets[0].recommendedWeight = 40;
    ProgressiveOverloadAssistantExplanationViewModel explanation(p, settings, 0);
    EXPECT_TRUE(explanation.showsFirstLift());
    EXPECT_TRUE(explanation.showsWarning());
    EXPECT_EQ(explanation.profileLine(), "Based on your weight (70 kg), gender (Female), and experience level (Expert).");

    athlete.weight.reset();
    explanation.syncFromProfile();
    EXPECT_EQ(p.overloadAssistant->experienceLevel, "elite");
    EXPECT_TRUE(p.overloadAssistant->isFemale);
    EXPECT_EQ(p.overloadAssistant->bodyweight, 80) << "kept without a weight in the profile";
    EXPECT_EQ(explanation.profileLine(), "Based on your weight, gender (Female), and experience level (Expert).");

    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"repRange": "8"}, "sets": [{"isFirstLift": true}]})");
    EXPECT_FALSE(ProgressiveOverloadAssistantExplanationViewModel(base(0), settings, 0).showsFirstLift())
        << "never for an unweighted exercise";
}

TEST_F(OverloadHintsTest, EditingTheProfileRecomputesFromTheEditedValuesOnceTheEditorCloses)
{
    User athlete;
    athlete.weight = 70;
    services.athlete = [&athlete](const std::optional<std::string> &) { return std::optional<User>(athlete); };
    BaseExercisePlayer &p = playerOf(R"({"id": "e", "name": "Squat", "isWeighted": true, "behavior": {"repRange": "8"},
                                         "sets": [{}]})");
    p.baseExercise().sets[0].isFirstLift = true;
    int opened = 0;
    QPromise<void> editor;
    ExerciseSetInputsViewModel row(p, settings, 0, std::make_unique<VirtualTickSource>(clock), nullptr);
    row.setProfileEditorOpener([&] {
        ++opened;
        editor.start();
        return editor.future();
    });
    auto *explanation = qobject_cast<ProgressiveOverloadAssistantExplanationViewModel *>(row.makeExplanation());
    ASSERT_NE(explanation, nullptr);
    EXPECT_TRUE(explanation->canEditProfile());
    QSignalSpy published(&p.playerState(), &PlayerState::stateChanged);

    explanation->editProfile();
    athlete.gender = 1;
    athlete.experienceLevel = 2;
    athlete.weight = 95;
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(p.overloadAssistant->bodyweight, 80) << "nothing changes while the editor is open";
    EXPECT_EQ(published.count(), 0);

    editor.finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.overloadAssistant->bodyweight, 95);
    EXPECT_TRUE(p.overloadAssistant->isFemale);
    EXPECT_EQ(p.overloadAssistant->experienceLevel, "advanced");
    EXPECT_GE(published.count(), 1) << "the recalculation is published";
    EXPECT_EQ(explanation->profileLine(),
              "Based on your weight (95 kg), gender (Female), and experience level (Advanced).");

    EXPECT_FALSE(ProgressiveOverloadAssistantExplanationViewModel(p, settings, 0).canEditProfile())
        << "no button without an editor to open";
    p.workoutPlayer().workout.creatorUid = "another-athlete";
    EXPECT_FALSE(explanation->canEditProfile()) << "the editor edits the signed-in user, not the athlete";
}

TEST_F(OverloadHintsTest, AnEditorClosingAfterTheSheetIsGoneChangesNothing)
{
    services.athlete = [](const std::optional<std::string> &) {
        User athlete;
        athlete.weight = 95;
        return std::optional<User>(athlete);
    };
    BaseExercisePlayer &p = playerOf(kHintLevels);
    QPromise<void> editor;
    editor.start();
    {
        ProgressiveOverloadAssistantExplanationViewModel explanation(p, settings, 0, [&] { return editor.future(); });
        explanation.editProfile();
    }
    editor.finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.overloadAssistant->bodyweight, 80);
}

TEST_F(OverloadHintsTest, TheSwitchesAreStoredAtOnce)
{
    playerOf(kHintLevels);
    ProgressiveOverloadAssistantExplanationViewModel explanation(base(0), settings, 0);
    explanation.setAutoFill(true);
    explanation.setShowAssistant(false);
    EXPECT_TRUE(settings.autoFillRecommendations());
    EXPECT_FALSE(settings.showProgressionRecommendation());
    EXPECT_EQ(preferences.values["SHOW_PROGRESSION_RECOMMENDATION"], PreferenceValue(false));
}

} // namespace
