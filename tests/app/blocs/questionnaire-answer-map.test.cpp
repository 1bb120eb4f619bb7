// The one answer map that a questionnaire flow and its pages share.
#include "blocs/questionnaire-answer-map.h"

#include <QSignalSpy>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;

namespace {

TEST(QuestionnaireAnswerMapTest, AJsonRoundTripKeepsEveryKey)
{
    const Json stored = Json::parse(R"({"meta": {"age": 31, "useLBs": false}, "futureSection": {"nested": [1, null, "x"]},
        "muscleGroupPriorityRatio": {"chest": 1.2}, "schedule": {"duration": 3}})");
    QuestionnaireAnswerMap answers(stored);
    answers.set({"schedule", "duration"}, 4);
    answers.set({"schedule", "specifyDuration"}, 0);

    const Json reread = Json::parse(answers.toJsonText());
    Json expected = stored;
    expected["schedule"] = {{"duration", 4}, {"specifyDuration", 0}};
    EXPECT_EQ(reread, expected);
    EXPECT_EQ(reread["futureSection"], stored["futureSection"]) << "a key no page knows stays";
    EXPECT_EQ(QuestionnaireAnswerMap(reread).answers(), answers.answers());
}

TEST(QuestionnaireAnswerMapTest, WritesMakeMissingSectionsAndLeaveTheRest)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"priorities": {"goals": ["Build Muscle"]}})"));
    QSignalSpy changed(&answers, &QuestionnaireAnswerMap::changed);

    answers.set({"priorities", "mobility", "mobilityOffDays"}, 2);
    answers.toggle({"injuries"}, "wrist");
    answers.toggle({"injuries"}, "neck");
    answers.toggle({"priorities", "goals"}, "Build Muscle");
    answers.toggle({"priorities", "goals"}, "Improve Mobility");
    answers.toggle({"injuries"}, "wrist");
    answers.set({"schedule", "selectedDays"}, Json::array({false, false, false}));
    answers.set({"schedule", "selectedDays", "1"}, true);
    answers.remove({"schedule", "missing"});

    EXPECT_EQ(answers.answers(), Json::parse(R"({"priorities": {"goals": ["Improve Mobility"], "mobility": {"mobilityOffDays": 2}},
        "injuries": ["neck"], "schedule": {"selectedDays": [false, true, false]}})"));
    EXPECT_EQ(changed.count(), 8) << "each write is announced; removing nothing is no write";
    EXPECT_EQ(answers.revision(), 8);

    answers.remove({"priorities", "mobility"});
    EXPECT_EQ(answers.get({"priorities", "mobility"}), nullptr);
    EXPECT_EQ(*answers.get({"priorities", "goals", "0"}), "Improve Mobility");
    EXPECT_EQ(answers.get({"schedule", "selectedDays", "7"}), nullptr);
    EXPECT_EQ(answers.get({"meta", "age"}), nullptr);
}

TEST(QuestionnaireAnswerMapTest, HoldersOfOneMapSeeEachOthersWritesButNotACopys)
{
    QuestionnaireAnswerMap flowAnswers(Json::parse(R"({"equipment": ["Dumbbells"]})"));
    QuestionnaireAnswerMap *goalsPage = &flowAnswers;
    QuestionnaireAnswerMap *equipmentPage = &flowAnswers;
    goalsPage->toggle({"priorities", "goals"}, "Build Muscle");
    EXPECT_EQ(equipmentPage->value("priorities.goals"), QVariant(QVariantList{"Build Muscle"}));

    std::unique_ptr<QuestionnaireAnswerMap> editorCopy(flowAnswers.deepCopy());
    editorCopy->toggle({"priorities", "goals"}, "Loose Weight");
    editorCopy->edit([](Json &answers) { answers["equipment"] = {{"equipment", answers["equipment"]}}; });
    EXPECT_EQ(flowAnswers.answers(), Json::parse(R"({"equipment": ["Dumbbells"], "priorities": {"goals": ["Build Muscle"]}})"));
    EXPECT_EQ(editorCopy->answers()["priorities"]["goals"], Json::array({"Build Muscle", "Loose Weight"}));
    EXPECT_EQ(editorCopy->parent(), nullptr) << "the caller owns the copy";

    // Saving hands the copy's answers back.
    flowAnswers.setAnswers(editorCopy->answers());
    EXPECT_EQ(flowAnswers.answers(), editorCopy->answers());
}

TEST(QuestionnaireAnswerMapTest, QmlValuesArriveInTheStoredForms)
{
    QuestionnaireAnswerMap answers;
    answers.setValue("schedule.duration", QVariant(3.0));
    answers.setValue("muscleGroupPriorityRatio.chest", QVariant(1.1));
    answers.setValue("muscleGroupPriorityRatio.back", QVariant(1.0));
    answers.setValue("meta.age", QVariant());
    answers.setValue("schedule.useFrequency", true);
    answers.setValue("nutrition", QVariantMap{{"goal", 2}, {"include", 0.0}});
    answers.toggleValue("priorities.skills", QString("hspu"));

    const Json &stored = answers.answers();
    EXPECT_TRUE(stored["schedule"]["duration"].is_number_integer()) << "an option index from QML is an integer";
    EXPECT_DOUBLE_EQ(stored["muscleGroupPriorityRatio"]["chest"].get<double>(), 1.1);
    EXPECT_EQ(stored["muscleGroupPriorityRatio"]["back"], 1) << "a whole ratio may come back as an integer";
    EXPECT_TRUE(stored["meta"]["age"].is_null());
    EXPECT_EQ(stored["nutrition"], Json::parse(R"({"goal": 2, "include": 0})"));
    EXPECT_EQ(stored["priorities"]["skills"], Json::array({"hspu"}));

    EXPECT_EQ(answers.value("schedule.duration").toInt(), 3);
    EXPECT_EQ(answers.value("schedule.useFrequency"), QVariant(true));
    EXPECT_TRUE(answers.value("meta.height").isNull());
    EXPECT_TRUE(answers.value("meta.age").isNull());
    answers.removeValue("nutrition.goal");
    EXPECT_EQ(stored["nutrition"], Json::parse(R"({"include": 0})"));
}

TEST(QuestionnaireAnswerMapTest, DurationMinutesDependOnTheQuestionnaire)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"schedule": {"duration": 3}})"));
    EXPECT_EQ(answers.durationMinutes(QuestionnaireAnswerMap::Kind::Program).toDouble(), 75.0);
    EXPECT_EQ(answers.durationMinutes(QuestionnaireAnswerMap::Kind::Handstand).toDouble(), 30.0);
    EXPECT_EQ(answers.durationMinutes(QuestionnaireAnswerMap::Kind::Mobility).toDouble(), 12.5);
    answers.removeValue("schedule.duration");
    EXPECT_TRUE(answers.durationMinutes(QuestionnaireAnswerMap::Kind::Program).isNull());
}

} // namespace
