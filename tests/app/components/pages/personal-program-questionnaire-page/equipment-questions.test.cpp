// The equipment questions over the answer map: the preset page's first build (the built-in presets written
// once, the older choice carried over, the older bare list normalised), picking and editing presets, the
// follow-up questions keeping the list and the selected preset in step, and when the no-weights warning
// follows.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/equipment-selection-page/equipment-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/program-equipment-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-specific-questions/program-equipment-followup.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/selection-views/edit-equipment-preset-page.view-model.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "components/selection-views/in-place-preset-editor.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QImage>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

using namespace movara;

namespace {

class EquipmentQuestionsTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    QuestionnairePageActions actions{[] {}, [] {}};

    void TearDown() override { movara::test_support::drainEvents(); }

    static Json at(const QuestionnaireAnswerMap &answers, const QuestionnaireAnswerMap::Path &path)
    {
        const Json *value = answers.get(path);
        return value ? *value : Json();
    }
};

struct PresetPreparedCase {
    const char *start;
    bool answered;
    /// The presets list after the first build.
    Json presets;
    Json selectedPreset;
    /// "equipment.equipment" after the first build.
    Json equipment;
};

class PresetPageFirstBuild : public EquipmentQuestionsTest, public testing::WithParamInterface<PresetPreparedCase> {};

Json presetsWithEquipments(size_t index, Json equipments)
{
    Json presets = questionnaire::getDefaultEquipmentPresets();
    presets[index]["equipments"] = std::move(equipments);
    return presets;
}

TEST_P(PresetPageFirstBuild, WritesOnlyWhatIsMissing)
{
    const PresetPreparedCase &row = GetParam();
    QuestionnaireAnswerMap answers(Json::parse(row.start));
    ProgramEquipmentSelectionPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    movara::test_support::drainEvents();

    EXPECT_EQ(page.canContinue(), row.answered);
    EXPECT_EQ(at(answers, {"equipment", "presets"}), row.presets);
    EXPECT_EQ(at(answers, {"equipment", "selectedPreset"}), row.selectedPreset);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), row.equipment);
    ASSERT_NE(page.presets(), nullptr);
    EXPECT_EQ(page.presets()->items().size(), qsizetype(row.presets.size()));

    // A second build over the same answers writes nothing more.
    const Json after = answers.answers();
    ProgramEquipmentSelectionPageState again;
    again.setQuestionnaire(&answers);
    movara::test_support::drainEvents();
    EXPECT_EQ(answers.answers(), after);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetPageFirstBuild,
    testing::Values(
        // The flows' starting answers: an empty list already answers the question.
        PresetPreparedCase{R"({"equipment":{"equipment":[]}})", true, questionnaire::getDefaultEquipmentPresets(), Json(),
                     Json::array()},
        PresetPreparedCase{R"({})", false, questionnaire::getDefaultEquipmentPresets(), Json(), Json()},
        PresetPreparedCase{R"({"equipment":{"equipmentPreset":2,"equipment":["Pull Up Bar"]}})", true,
                     presetsWithEquipments(2, Json::array({"Pull Up Bar"})), "Calisthenics Equipment", Json::array({"Pull Up Bar"})},
        PresetPreparedCase{R"({"equipment":{"equipmentPreset":4}})", false, presetsWithEquipments(4, Json::array()), "No Equipment",
                     Json()},
        // Gym is index 0 and is not carried over; neither is a number out of range.
        PresetPreparedCase{R"({"equipment":{"equipmentPreset":0,"equipment":["Pull Up Bar"]}})", true,
                     questionnaire::getDefaultEquipmentPresets(), Json(), Json::array({"Pull Up Bar"})},
        PresetPreparedCase{R"({"equipment":{"equipmentPreset":7,"equipment":[]}})", true,
                     questionnaire::getDefaultEquipmentPresets(), Json(), Json::array()},
        // Saved presets, even none, are never seeded again.
        PresetPreparedCase{R"({"equipment":{"presets":[],"equipmentPreset":2}})", false, Json::array(), Json(), Json()},
        // The older bare list becomes the map form before anything is written into it.
        PresetPreparedCase{R"({"equipment":["Dumbbells"]})", true, questionnaire::getDefaultEquipmentPresets(), Json(),
                     Json::array({"Dumbbells"})}));

TEST_F(EquipmentQuestionsTest, PickingAPresetAnswersWithItsListAndMarksIt)
{
    QuestionnaireAnswerMap answers(Json::object());
    ProgramEquipmentSelectionPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    movara::test_support::drainEvents();
    ASSERT_FALSE(page.canContinue());

    page.presets()->select(4); // "No Equipment"
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array());
    EXPECT_EQ(at(answers, {"equipment", "selectedPreset"}), "No Equipment");
    EXPECT_TRUE(page.canContinue());
    EXPECT_TRUE(page.presets()->items()[4].toMap()["selected"].toBool());

    page.presets()->select(3);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Gymnastic Rings"}));
    EXPECT_FALSE(page.presets()->items()[4].toMap()["selected"].toBool());
}

TEST_F(EquipmentQuestionsTest, EditingTheChosenPresetChangesTheAnswerAndEditingAnotherDoesNot)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"equipment":{"equipment":["Dumbbells"],"selectedPreset":"Home",
        "presets":[{"name":"Home","equipments":["Dumbbells"]},{"name":"Work","equipments":["Bands"]}]}})"));
    ProgramEquipmentSelectionPageState page;
    page.setQuestionnaire(&answers);
    movara::test_support::drainEvents();

    const auto editAndSave = [&page](int index, const QString &toggle) {
        page.presets()->edit(index);
        ASSERT_NE(page.presetEditor()->editor(), nullptr);
        page.presetEditor()->editor()->toggleEquipment(toggle);
        page.presetEditor()->editor()->save();
        movara::test_support::drainEvents();
        EXPECT_EQ(page.presetEditor()->editor(), nullptr);
    };
    editAndSave(1, "Kettlebells");
    EXPECT_EQ(at(answers, {"equipment", "presets"})[1]["equipments"], Json::array({"Bands", "Kettlebells"}));
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Dumbbells"})) << "another preset";

    editAndSave(0, "Bands");
    EXPECT_EQ(at(answers, {"equipment", "presets"})[0]["equipments"], Json::array({"Dumbbells", "Bands"}));
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Dumbbells", "Bands"}));
    EXPECT_EQ(at(answers, {"equipment", "selectedPreset"}), "Home");
}

TEST_F(EquipmentQuestionsTest, DeletingTheChosenCustomPresetLeavesTheAnswerAsItWas)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"equipment":{"equipment":["Dumbbells"],"selectedPreset":"Home",
        "presets":[{"name":"Gym","equipments":[]},{"name":"Home","equipments":["Dumbbells"]}]}})"));
    ProgramEquipmentSelectionPageState page;
    int asked = 0;
    page.setConfirm([&asked](const QString &, const QString &) {
        ++asked;
        return QtFuture::makeReadyFuture(true);
    });
    page.setQuestionnaire(&answers);
    movara::test_support::drainEvents();

    page.presets()->remove(0); // built in: not offered, not asked
    page.presets()->remove(1);
    movara::test_support::drainEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(at(answers, {"equipment", "presets"}), Json::parse(R"([{"name":"Gym","equipments":[]}])"));
    EXPECT_EQ(at(answers, {"equipment", "selectedPreset"}), "Home");
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Dumbbells"}));
}

// The follow-up page.

Json noEquipmentPresetAnswers(Json equipment)
{
    Json answers = Json::object();
    answers["equipment"] = {{"equipment", std::move(equipment)},
                            {"selectedPreset", "No Equipment"},
                            {"presets", questionnaire::getDefaultEquipmentPresets()}};
    return answers;
}

TEST_F(EquipmentQuestionsTest, NoEquipmentAsksTheHouseholdQuestionsAndKeepsListAndPresetInStep)
{
    QuestionnaireAnswerMap answers(noEquipmentPresetAnswers(Json::array()));
    ProgramEquipmentFollowupPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_TRUE(page.canContinue()) << "nothing answered yet";
    ASSERT_EQ(page.questionSet(), ProgramEquipmentFollowupPageState::QuestionSet::Household);
    EXPECT_TRUE(page.categories().isEmpty());

    const auto marked = [&page] {
        std::vector<int> indices;
        for (const QVariant &row : page.householdQuestions())
            indices.push_back(row.toMap()["selectedIndex"].toInt());
        return indices;
    };
    EXPECT_EQ(marked(), (std::vector<int>{0, 0, 0, -1}));
    QSet<QString> pictures;
    for (const QVariant &row : page.householdQuestions()) {
        const QString picture = row.toMap()["picture"].toString();
        pictures.insert(picture);
        EXPECT_FALSE(QImage(QUrl(picture).toString().replace("qrc:", ":")).isNull())
            << picture.toStdString() << ": each question shows a bundled drawing of its item";
    }
    EXPECT_EQ(pictures.size(), 4) << "a drawing of its own per item";
    const auto presetList = [&answers] { return at(answers, {"equipment", "presets"})[4]["equipments"]; };

    page.answerHouseholdQuestion(1, 1); // chairs: Yes
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Chairs"}));
    EXPECT_EQ(presetList(), Json::array({"Chairs"}));
    page.answerHouseholdQuestion(1, 1); // Yes again
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Chairs"}));
    EXPECT_EQ(presetList(), Json::array({"Chairs"}));
    EXPECT_EQ(marked(), (std::vector<int>{0, 1, 0, -1}));
    page.answerHouseholdQuestion(1, 0);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array());
    EXPECT_EQ(presetList(), Json::array());

    page.answerHouseholdQuestion(3, 1); // stick: Yes
    EXPECT_EQ(at(answers, {"equipment", "hasStick"}), 1);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array()) << "a stick is no equipment name";
    EXPECT_EQ(marked(), (std::vector<int>{0, 0, 0, 1}));
}

struct FollowupSetCase {
    const char *equipment;
    ProgramEquipmentFollowupPageState::QuestionSet expected;
};

class FollowupQuestionSet : public EquipmentQuestionsTest, public testing::WithParamInterface<FollowupSetCase> {};

TEST_P(FollowupQuestionSet, FollowsTheBuiltInPresetTheListAmountsTo)
{
    Json start = Json::object();
    if (GetParam().equipment)
        start["equipment"] = {{"equipment", Json::parse(GetParam().equipment)}};
    QuestionnaireAnswerMap answers(start);
    ProgramEquipmentFollowupPageState page;
    page.setQuestionnaire(&answers);
    EXPECT_EQ(page.questionSet(), GetParam().expected);
    EXPECT_EQ(page.categories().isEmpty(), GetParam().expected == ProgramEquipmentFollowupPageState::QuestionSet::Household);
}

using FollowupSet = ProgramEquipmentFollowupPageState::QuestionSet;
INSTANTIATE_TEST_SUITE_P(, FollowupQuestionSet,
                         testing::Values(FollowupSetCase{nullptr, FollowupSet::Gym},
                                         FollowupSetCase{R"(["Pull Up Bar","Dip Bar"])", FollowupSet::Gym},
                                         FollowupSetCase{R"(["Chairs","Desk"])", FollowupSet::Household},
                                         FollowupSetCase{R"([])", FollowupSet::Household},
                                         FollowupSetCase{R"(["Gymnastic Rings","Dumbbells"])", FollowupSet::Calisthenics},
                                         FollowupSetCase{R"(["Dumbbells"])", FollowupSet::Gym}));

TEST_F(EquipmentQuestionsTest, TheQuestionSetStaysWhileAnswersWouldMatchAnotherPreset)
{
    Json start = noEquipmentPresetAnswers(Json::array());
    start["equipment"]["equipment"] = start["equipment"]["presets"][2]["equipments"];
    start["equipment"]["selectedPreset"] = "Calisthenics Equipment";
    QuestionnaireAnswerMap answers(start);
    ProgramEquipmentFollowupPageState page;
    page.setQuestionnaire(&answers);
    ASSERT_EQ(page.questionSet(), FollowupSet::Calisthenics);
    const QVariantList first = page.categories()[0].toMap()["items"].toList();
    EXPECT_TRUE(first[0].toMap()["selected"].toBool()) << "Pull Up Bar";
    EXPECT_FALSE(first[3].toMap()["selected"].toBool()) << "Gymnastic Rings";

    page.onEquipmentChanged("Gymnastic Rings");
    EXPECT_EQ(at(answers, {"equipment", "equipment"}).back(), "Gymnastic Rings");
    EXPECT_EQ(at(answers, {"equipment", "presets"})[2]["equipments"].back(), "Gymnastic Rings");
    EXPECT_EQ(page.questionSet(), FollowupSet::Calisthenics) << "the list now holds rings, the questions stay";
    EXPECT_TRUE(page.categories()[0].toMap()["items"].toList()[3].toMap()["selected"].toBool());
}

TEST_F(EquipmentQuestionsTest, AMissingSelectedPresetLeavesOnlyTheListChangedAndTwiceHeldNamesGoAtOnce)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"equipment":{"equipment":["Chairs","Desk","Chairs"],
        "selectedPreset":"Gone","presets":[{"name":"Home","equipments":["Chairs","Chairs"]}]}})"));
    ProgramEquipmentFollowupPageState page;
    page.setQuestionnaire(&answers);
    page.answerHouseholdQuestion(1, 0);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Desk"}));
    EXPECT_EQ(at(answers, {"equipment", "presets"})[0]["equipments"], Json::array({"Chairs", "Chairs"}));

    // The preset's own list decides for itself: a name it holds twice leaves it at once too.
    answers.set({"equipment", "selectedPreset"}, "Home");
    page.onEquipmentChanged("Chairs");
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Desk", "Chairs"}));
    EXPECT_EQ(at(answers, {"equipment", "presets"})[0]["equipments"], Json::array());
}

TEST_F(EquipmentQuestionsTest, TheFollowupNormalisesTheOlderBareListFirst)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"equipment":["Chairs"]})"));
    ProgramEquipmentFollowupPageState page;
    page.setQuestionnaire(&answers);
    EXPECT_EQ(page.questionSet(), FollowupSet::Household);
    page.answerHouseholdQuestion(2, 1);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"equipment":{"equipment":["Chairs","Desk"]}})"));
}

TEST_F(EquipmentQuestionsTest, TheFullPickerAnswersItsListIntoTheAnswerAndNotIntoThePreset)
{
    QuestionnaireAnswerMap answers(noEquipmentPresetAnswers(Json::array({"Chairs"})));
    ProgramEquipmentFollowupPageState page;
    page.setQuestionnaire(&answers);
    page.viewAllEquipmentOptions();
    ASSERT_NE(page.allEquipment(), nullptr);
    EXPECT_FALSE(page.allEquipment()->showDoneAction());
    page.allEquipment()->onEquipmentChanged("Dumbbells");
    page.allEquipment()->leave();
    EXPECT_EQ(page.allEquipment(), nullptr);
    EXPECT_EQ(at(answers, {"equipment", "equipment"}), Json::array({"Chairs", "Dumbbells"}));
    EXPECT_EQ(at(answers, {"equipment", "presets"})[4]["equipments"], Json::array());
}

struct NoWeightsCase {
    const char *answers;
    bool shown;
};

class NoWeightsWarning : public testing::TestWithParam<NoWeightsCase> {};

TEST_P(NoWeightsWarning, NeedsNoWeightsTheMainLiftGoalAndALift)
{
    EXPECT_EQ(equipment_questions::showNoWeightsForMainLiftsWarning(Json::parse(GetParam().answers)), GetParam().shown);
}

#define GOAL_AND_LIFT R"("priorities":{"goals":["Improve Main Lifts"],"strengthPriorities":{"mainLifts":["squat"]}})"
INSTANTIATE_TEST_SUITE_P(
    , NoWeightsWarning,
    testing::Values(NoWeightsCase{R"({"equipment":{"equipment":["Weight Plates"]},)" GOAL_AND_LIFT "}", true},
                    NoWeightsCase{R"({"equipment":{"equipment":[]},)" GOAL_AND_LIFT "}", true},
                    NoWeightsCase{R"({"equipment":{"equipment":["Barbells","Weight Plates"]},)" GOAL_AND_LIFT "}", false},
                    NoWeightsCase{R"({"equipment":{"equipment":["Dumbbells"]},)" GOAL_AND_LIFT "}", false},
                    NoWeightsCase{R"({"equipment":{"equipment":["Kettlebells"]},)" GOAL_AND_LIFT "}", false},
                    NoWeightsCase{R"({"equipment":{"equipment":["Weight Plates"]},
                        "priorities":{"goals":["Improve Main Lifts"],"strengthPriorities":{"mainLifts":[]}}})", false},
                    NoWeightsCase{R"({"equipment":{"equipment":["Weight Plates"]},
                        "priorities":{"goals":["Build Muscle"],"strengthPriorities":{"mainLifts":["squat"]}}})", false}));
#undef GOAL_AND_LIFT

} // namespace
