// The workout generator's questionnaire: which pages the answers call for, what its last page shows, the
// sections it fills in before the first page, and how the generation ends: signed out, generated and saved,
// or failed with every answer kept.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.flow.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.pages.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/workout-options.page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/user.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using namespace movara::ravelin_workout_questionnaire;

namespace {

std::vector<std::string> workoutPageIds(const std::vector<QuestionnairePageEntry> &pages)
{
    std::vector<std::string> ids;
    for (const QuestionnairePageEntry &page : pages)
        ids.push_back(page.id.value_or(page.source.fileName().toStdString()));
    return ids;
}

struct WorkoutPagesCase {
    const char *tag;
    const char *answers;
    std::vector<std::string> ids;
    WorkoutOptionsInputs inputs;
};

class RavelinWorkoutPages : public testing::TestWithParam<WorkoutPagesCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(RavelinWorkoutPages, ListsThePagesAndTheLastPagesInputsTheAnswersCallFor)
{
    const Json answers = Json::parse(GetParam().answers);
    EXPECT_EQ(workoutPageIds(ravelinWorkoutQuestionnairePages(answers)), GetParam().ids);
    const WorkoutOptionsInputs inputs = workoutOptionsInputs(answers);
    const WorkoutOptionsInputs &expected = GetParam().inputs;
    EXPECT_EQ(inputs.durationOptions, expected.durationOptions);
    EXPECT_EQ(inputs.mobilitySlider, expected.mobilitySlider);
    EXPECT_EQ(inputs.handstandDuration, expected.handstandDuration);
    EXPECT_EQ(inputs.durationPreview, expected.durationPreview);
}

INSTANTIATE_TEST_SUITE_P(
    , RavelinWorkoutPages,
    testing::Values(
        WorkoutPagesCase{"mobilityOnly",
                         R"({"priorities": {"goals": ["Improve Mobility"]}, "equipment": {"equipment": []}})",
                         {"WorkoutGeneratorExplanationPage.qml", "goals", "mobility-muscle-group-selection", "equipment",
                          "equipment-followup", "exercise-readiness", "WorkoutOptionsPage.qml"},
                         {.durationOptions = false, .mobilitySlider = true, .handstandDuration = false, .durationPreview = true}},
        WorkoutPagesCase{"muscleAndLiftsWithDumbbells",
                         R"({"priorities": {"goals": ["Build Muscle", "Improve Main Lifts"],
                                            "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Dumbbells"]}})",
                         {"WorkoutGeneratorExplanationPage.qml", "goals", "physique-goals", "weighted-calisthenics",
                          "equipment", "equipment-followup", "exercise-readiness",
                          "calisthenics-weighted-exercise-preferences", "WorkoutOptionsPage.qml"},
                         {.durationOptions = true, .mobilitySlider = false, .handstandDuration = false, .durationPreview = false}},
        WorkoutPagesCase{"liftsWithoutWeightsWarn",
                         R"({"priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Pull Up Bar"]}})",
                         {"WorkoutGeneratorExplanationPage.qml", "goals", "weighted-calisthenics", "equipment",
                          "equipment-followup", "no-weights-for-main-lifts", "exercise-readiness", "WorkoutOptionsPage.qml"},
                         {.durationOptions = true, .mobilitySlider = false, .handstandDuration = false, .durationPreview = false}},
        WorkoutPagesCase{"handstandSkill",
                         R"({"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand"]},
                             "equipment": {"equipment": []}})",
                         {"WorkoutGeneratorExplanationPage.qml", "goals", "calisthenics-skills", "equipment",
                          "equipment-followup", "exercise-readiness", "handstand-status", "WorkoutOptionsPage.qml"},
                         {.durationOptions = false, .mobilitySlider = false, .handstandDuration = true, .durationPreview = true}},
        WorkoutPagesCase{"nothingAnswered", R"({})",
                         {"WorkoutGeneratorExplanationPage.qml", "goals", "equipment", "equipment-followup",
                          "exercise-readiness", "WorkoutOptionsPage.qml"},
                         {.durationOptions = false, .mobilitySlider = false, .handstandDuration = false, .durationPreview = false}}),
    [](const testing::TestParamInfo<WorkoutPagesCase> &info) { return info.param.tag; });

struct WorkoutCorrectionCase {
    const char *tag;
    const char *stored;
    const char *corrected;
};

class RavelinWorkoutCorrection : public testing::TestWithParam<WorkoutCorrectionCase> {};

TEST_P(RavelinWorkoutCorrection, KeepsTheEquipmentInTheMapForm)
{
    Json answers = Json::parse(GetParam().stored);
    ravelin_workout_questionnaire::questionnaireDataCorrection(answers);
    EXPECT_EQ(answers, Json::parse(GetParam().corrected));
}

INSTANTIATE_TEST_SUITE_P(
    , RavelinWorkoutCorrection,
    testing::Values(
        // The older bare list is the user's equipment: it is kept, in the map form.
        WorkoutCorrectionCase{"olderList", R"({"equipment": ["Dumbbells", "Pull Up Bar"]})",
                              R"({"equipment": {"equipment": ["Dumbbells", "Pull Up Bar"]}})"},
        WorkoutCorrectionCase{"absent", R"({"schedule": {"duration": 2}})", R"({"schedule": {"duration": 2}, "equipment": {}})"},
        WorkoutCorrectionCase{"text", R"({"equipment": "gym"})", R"({"equipment": {}})"},
        WorkoutCorrectionCase{"mapKept", R"({"equipment": {"equipment": ["Kettlebells"], "selectedPreset": "Home"}})",
                              R"({"equipment": {"equipment": ["Kettlebells"], "selectedPreset": "Home"}})"}),
    [](const testing::TestParamInfo<WorkoutCorrectionCase> &info) { return info.param.tag; });

/// A generator and a library the test settles by hand.
class RavelinWorkoutFlowTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    std::optional<std::string> uid = "me";
    User user;
    std::vector<std::string> steps;
    std::vector<Json> generatorCalls;
    std::shared_ptr<QPromise<Routine>> generation;
    std::vector<std::string> saved;
    bool failSave = false;
    bool failUserSave = false;
    std::unique_ptr<RavelinWorkoutQuestionnaire> flow;

    void TearDown() override
    {
        flow.reset();
        test_support::drainEvents();
    }

    RavelinWorkoutServices services()
    {
        RavelinWorkoutServices s;
        s.pager.setLocalQuestionnaire = [this](const Json &) { steps.push_back("stored locally"); };
        s.pager.signedInUid = [this] { return uid; };
        s.pager.signedInUser = [this]() -> User * { return uid ? &user : nullptr; };
        s.pager.saveUserChanges = [this] {
            steps.push_back("user saved with " + user.questionnaire.value_or(Json()).value("schedule", Json()).dump());
            return failUserSave ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")))
                                : QtFuture::makeReadyFuture();
        };
        s.pager.dialogs = &dialogs;
        s.generateWorkout = [this](const Json &answers) {
            generatorCalls.push_back(answers);
            generation = std::make_shared<QPromise<Routine>>();
            generation->start();
            return generation->future();
        };
        s.saveRoutine = [this](const Routine &routine) {
            if (failSave)
                return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("disk full")));
            saved.push_back(routine.id);
            return QtFuture::makeReadyFuture();
        };
        s.addWorkoutGeneratedEvent = [this](const std::string &who) { steps.push_back("lead event of " + who); };
        s.showSuccess = [this](const QString &message) { steps.push_back("snackbar " + message.toStdString()); };
        s.openRoutine = [this](const std::string &id) { steps.push_back("open routine " + id); };
        return s;
    }

    void make(Json answers)
    {
        flow = std::make_unique<RavelinWorkoutQuestionnaire>(uid, std::move(answers), services());
    }

    void continueLastPage()
    {
        ProgramQuestionnairePageState &pager = *flow->pager();
        while (pager.currentIndex() < pager.pageCount() - 1)
            pager.nextPage();
        steps.clear();
        pager.nextPage();
        test_support::drainEvents();
    }

    void settleGeneration(const std::string &id, const std::string &name)
    {
        Routine routine;
        routine.id = id;
        routine.name = name;
        generation->addResult(routine);
        generation->finish();
        test_support::drainEvents();
    }

    std::vector<std::string> dialogTitles() const
    {
        std::vector<std::string> titles;
        for (int row = 0; row < stack.rowCount(); ++row)
            titles.push_back(stack.data(stack.index(row), DialogStack::TitleRole).toString().toStdString());
        return titles;
    }

    void closeTopDialog(const QVariant &value = {})
    {
        const int id = stack.data(stack.index(stack.rowCount() - 1), DialogStack::DialogIdRole).toInt();
        stack.close(id, value);
        test_support::drainEvents();
    }
};

TEST_F(RavelinWorkoutFlowTest, FillsTheHandstandAndMobilityPartsBeforeTheFirstPageOnlyWhereTheyAreMissing)
{
    make(Json{{"schedule", {{"duration", 1}}}});
    EXPECT_EQ(flow->questionnaire()->answers()["priorities"],
              Json::parse(R"({"handstand": {"handstandSessionLength": 2}, "mobility": {"mobilitySessionLength": 1}})"));
    EXPECT_EQ(flow->questionnaire()->answers()["equipment"], Json::object());

    make(Json::parse(R"({"priorities": {"goals": ["Improve Mobility"], "mobility": {"areas": {"back": 2}}}})"));
    const Json &priorities = flow->questionnaire()->answers()["priorities"];
    EXPECT_EQ(priorities["mobility"], Json::parse(R"({"areas": {"back": 2}})")) << "a map without a length stays without";
    EXPECT_EQ(priorities["handstand"], Json::parse(R"({"handstandSessionLength": 2})"));

    WorkoutOptionsPageState options;
    options.setQuestionnaire(flow->questionnaire());
    EXPECT_EQ(options.mobilityIndex(), -1) << "the slider shows its first option until moved";
    options.chooseMobilityLength(4);
    EXPECT_EQ(flow->questionnaire()->answers()["priorities"]["mobility"]["mobilitySessionLength"], 4);
    EXPECT_EQ(options.mobilityLabels().size(), 12);
    EXPECT_EQ(options.mobilityLabels().front(), "~5 min.");
    EXPECT_EQ(options.mobilityLabels().back(), "~60 min.");
}

TEST_F(RavelinWorkoutFlowTest, TheSupersetsChoiceCreatesItsSectionAndRaisesNoProgramEvents)
{
    make(Json::object());
    EXPECT_EQ(flow->pager()->title(), "Create your workout");
    EXPECT_TRUE(flow->pager()->showBackArrow()) << "the generator can be left from its first page";
    EXPECT_EQ(sink.names(), std::vector<std::string>{"Started Workout Generation"});
    WorkoutOptionsPageState options;
    options.setQuestionnaire(flow->questionnaire());
    EXPECT_FALSE(options.supersets());
    options.setSupersets(true);
    EXPECT_EQ(flow->questionnaire()->answers()["philosophy"], Json::parse(R"({"supersetsWithReducedRest": true})"));
    EXPECT_TRUE(options.supersets());
}

TEST_F(RavelinWorkoutFlowTest, SignedOutTheSignInQuestionComesAndDecliningCallsNothing)
{
    uid.reset();
    make(Json::object());
    continueLastPage();
    ASSERT_EQ(dialogTitles().size(), 1u);
    EXPECT_EQ(dialogTitles()[0], Texts::instance().app()->notSignedInDialog()->title().toStdString());
    closeTopDialog();
    EXPECT_TRUE(generatorCalls.empty());
    EXPECT_TRUE(steps.empty()) << "nothing saved";
    EXPECT_EQ(flow->pager()->currentIndex(), flow->pager()->pageCount() - 1) << "the user stays on the last page";
}

TEST_F(RavelinWorkoutFlowTest, AGeneratedWorkoutIsSavedToTheLibraryAndOpened)
{
    make(Json{{"schedule", {{"duration", 2}}}});
    sink.clear();
    continueLastPage();
    ASSERT_EQ(generatorCalls.size(), 1u);
    EXPECT_EQ(generatorCalls[0]["schedule"]["duration"], 2);
    EXPECT_EQ(steps, std::vector<std::string>{"user saved with {\"duration\":2}"}) << "the answers are on the user first";
    ASSERT_EQ(stack.rowCount(), 1);
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(), "Generating workout");
    EXPECT_TRUE(flow->isGenerating());

    settleGeneration("r1", "Upper Body Blast");
    EXPECT_EQ(sink.parameters("Workout Generated"), Json::parse(R"({"routineId": "r1", "routineName": "Upper Body Blast"})"));
    EXPECT_EQ(saved, std::vector<std::string>{"r1"});
    EXPECT_EQ(steps, (std::vector<std::string>{"user saved with {\"duration\":2}", "lead event of me",
                                               "snackbar Saved to workout library", "open routine r1"}));
    EXPECT_EQ(stack.rowCount(), 0) << "the progress dialog closed";
    EXPECT_FALSE(flow->isGenerating());
}

TEST_F(RavelinWorkoutFlowTest, AnswersThatCannotBeSavedOnTheUserStillGiveAWorkout)
{
    failUserSave = true;
    make(Json{{"schedule", {{"duration", 1}}}});
    continueLastPage();
    ASSERT_EQ(generatorCalls.size(), 1u);
    settleGeneration("r3", "Short");
    EXPECT_EQ(saved, std::vector<std::string>{"r3"});
    EXPECT_TRUE(dialogTitles().empty());
}

TEST_F(RavelinWorkoutFlowTest, AFailedGenerationShowsTheErrorKeepsTheAnswersAndMayBeContinuedAgain)
{
    make(Json::parse(R"({"priorities": {"goals": ["Build Muscle"]}, "schedule": {"duration": 4}})"));
    const Json before = flow->questionnaire()->answers();
    continueLastPage();
    generation->setException(std::make_exception_ptr(embedding::PlatformException("internal", std::string("down"))));
    generation->finish();
    test_support::drainEvents();
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{"An Error occurred"});
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(flow->questionnaire()->answers(), before);
    EXPECT_EQ(flow->pager()->currentIndex(), flow->pager()->pageCount() - 1);
    EXPECT_TRUE(sink.parameters("Workout Generated").is_null());
    closeTopDialog();

    // A library that refuses the routine fails the same way; the next continue runs again.
    failSave = true;
    flow->pager()->nextPage();
    test_support::drainEvents();
    ASSERT_EQ(generatorCalls.size(), 2u);
    settleGeneration("r2", "Legs");
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{"An Error occurred"});
    EXPECT_FALSE(flow->isGenerating());
}

} // namespace
