// The nutrition data editor (copy, validity, leaving, saving) and how the full page keeps a save.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/nutrition-page/nutrition-program-preview.view-model.h"
#include "components/pages/nutrition-page/nutrition-program.opener.h"
#include "components/pages/nutrition-page/nutrition-program.view-model.h"
#include "components/pages/nutrition-page/nutrition-results.view-model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <stdexcept>
using movara::test_support::drainEvents;

#include <gtest/gtest.h>

using namespace movara;

namespace {

Json storedAnswers()
{
    return {{"meta", {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}}},
            {"nutrition", {{"goal", 0}, {"dietIntensity", 0}, {"activity", 1}, {"goalWeight", 75}}}};
}

// The opener may hand answers it has not stored: a quick setting changed on the personal program page.
Json unsavedAnswers()
{
    Json answers = storedAnswers();
    answers["schedule"] = {{"duration", 2}};
    return answers;
}

struct LeaveCase {
    const char *name;
    Json given;
    std::function<void(QuestionnaireAnswerMap &)> edit;
    bool asks;
};

TEST(NutritionDataEditor, AsksBeforeLeavingOnlyWhenTheCopyDiffersFromWhatItWasGiven)
{
    const std::vector<LeaveCase> cases = {
        {"no change", storedAnswers(), [](QuestionnaireAnswerMap &) {}, false},
        {"no change on answers not stored yet", unsavedAnswers(), [](QuestionnaireAnswerMap &) {}, false},
        {"goal weight changed", storedAnswers(), [](QuestionnaireAnswerMap &m) { m.set({"nutrition", "goalWeight"}, 70); },
         true},
        {"changed and changed back", storedAnswers(),
         [](QuestionnaireAnswerMap &m) {
             m.set({"meta", "age"}, 31);
             m.set({"meta", "age"}, 30);
         },
         false},
        {"a new nested answer", unsavedAnswers(), [](QuestionnaireAnswerMap &m) { m.set({"meta", "useInch"}, true); },
         true},
        {"an answer removed", storedAnswers(), [](QuestionnaireAnswerMap &m) { m.remove({"nutrition", "goalWeight"}); },
         true},
        {"removed and given again", storedAnswers(),
         [](QuestionnaireAnswerMap &m) {
             m.remove({"meta", "gender"});
             m.set({"meta", "gender"}, 0);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QuestionnaireAnswerMap given{c.given};
        NutritionDataEditorModel editor;
        editor.setGiven(&given);
        c.edit(*editor.data());
        EXPECT_EQ(editor.hasChanges(), c.asks);
        EXPECT_EQ(given.answers(), c.given) << "leaving, asked or not, never touches the opener's answers";
    }
}

TEST(NutritionDataEditor, EditsADeepCopyMadeOnceFromTheFirstAnswersGiven)
{
    QuestionnaireAnswerMap given{storedAnswers()};
    NutritionDataEditorModel editor;
    editor.setGiven(&given);
    ASSERT_NE(editor.data(), &given);
    editor.data()->set({"meta", "weight"}, 90);
    editor.data()->set({"nutrition", "goalWeight"}, 85);
    EXPECT_EQ(given.answers(), storedAnswers()) << "nested maps are not shared";

    QuestionnaireAnswerMap other{Json{{"meta", {{"age", 50}}}}};
    editor.setGiven(&other);
    EXPECT_EQ(editor.given(), &given);
    EXPECT_EQ(editor.data()->answers()["meta"]["weight"], 90) << "a later map does not replace the edits";
}

struct SaveCase {
    const char *name;
    std::function<void(Json &)> breakAnswers;
    bool valid;
};

TEST(NutritionDataEditor, SavesOnlyCompleteBodyDataAndOtherwiseShowsTheErrors)
{
    const std::vector<SaveCase> cases = {
        {"complete", [](Json &) {}, true},
        {"no age", [](Json &a) { a["meta"].erase("age"); }, false},
        {"age null", [](Json &a) { a["meta"]["age"] = nullptr; }, false},
        {"no gender", [](Json &a) { a["meta"].erase("gender"); }, false},
        {"no height", [](Json &a) { a["meta"].erase("height"); }, false},
        {"weight null", [](Json &a) { a["meta"]["weight"] = nullptr; }, false},
        {"meta no map", [](Json &a) { a["meta"] = 3; }, false},
        {"no meta", [](Json &a) { a.erase("meta"); }, false},
        {"a nutrition answer missing does not block", [](Json &a) { a["nutrition"].erase("goalWeight"); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Json answers = storedAnswers();
        c.breakAnswers(answers);
        QuestionnaireAnswerMap given{answers};
        NutritionDataEditorModel editor;
        editor.setGiven(&given);
        QSignalSpy saves(&editor, &NutritionDataEditorModel::saveRequested);
        EXPECT_FALSE(editor.showValidationErrors());
        editor.save();
        EXPECT_EQ(editor.isUserDataValid(), c.valid);
        EXPECT_EQ(saves.count(), c.valid ? 1 : 0);
        EXPECT_EQ(editor.showValidationErrors(), !c.valid);
        if (c.valid) {
            EXPECT_EQ(saves.at(0).at(0).value<QuestionnaireAnswerMap *>(), editor.data());
        }
    }
}

TEST(NutritionDataEditor, AfterTheAgeIsGivenTheSaveReachesTheOpenerWhichKeepsItAndRecomputes)
{
    test::EnglishRecordTexts english;
    Json answers = storedAnswers();
    answers["meta"].erase("age");
    QuestionnaireAnswerMap opener{answers};
    NutritionProgramPreviewModel page;
    page.setQuestionnaire(&opener);
    ASSERT_FALSE(page.results()->hasCalories());

    NutritionDataEditorModel editor;
    editor.setGiven(&opener);
    int kept = 0;
    QObject::connect(&editor, &NutritionDataEditorModel::saveRequested, &page, [&](QuestionnaireAnswerMap *edited) {
        page.keep(edited);
        ++kept;
    });
    editor.save();
    EXPECT_EQ(kept, 0);
    EXPECT_TRUE(editor.showValidationErrors());

    editor.data()->set({"meta", "age"}, 30);
    editor.save();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(opener.answers()["meta"]["age"], 30) << "the opener keeps the edited answers";
    EXPECT_TRUE(page.results()->hasCalories()) << "and the plan is computed from them";
    const UserNutritionData expected = UserNutritionData::fromQuestionnaire(storedAnswers());
    EXPECT_EQ(page.results()->data().calorieGoal, expected.calorieGoal);
    EXPECT_FALSE(editor.hasChanges()) << "kept answers are no longer a change";
}

// The opener's answers reach the page untouched, the page's edits stay off them until a save, and a save
// hands the opener the edited questionnaire exactly once, the body data among it.
TEST(NutritionProgramOpener, OpensOnTheProgramsAnswersAndHandsEachSaveToTheOpener)
{
    const Json program = unsavedAnswers();
    std::vector<Json> stored;
    QObject owner;
    auto *save = new NutritionProgramSave(
        program,
        [&](const Json &edited) {
            stored.push_back(edited);
            return QtFuture::makeReadyFuture();
        },
        &owner);
    QuestionnaireAnswerMap *answers = save->answers();
    EXPECT_EQ(answers->answers(), program) << "the page opens with the program's answers";

    NutritionProgramPreviewModel page;
    page.setQuestionnaire(answers);
    NutritionDataEditorModel editor;
    editor.setGiven(answers);
    QObject::connect(&editor, &NutritionDataEditorModel::saveRequested, save, &NutritionProgramSave::save);
    QSignalSpy kept(save, &NutritionProgramSave::kept);

    editor.data()->set({"nutrition", "goalWeight"}, 70);
    EXPECT_TRUE(stored.empty()) << "an edit in the editor is no save";
    editor.data()->set({"meta", "age"}, nullptr);
    editor.save();
    EXPECT_TRUE(stored.empty()) << "an invalid save reaches nobody";

    editor.data()->set({"meta", "age"}, 41);
    editor.save();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    Json expected = program;
    expected["nutrition"]["goalWeight"] = 70;
    expected["meta"]["age"] = 41;
    EXPECT_EQ(stored.front(), expected) << "the whole edited questionnaire, the opener's other answers kept";
    EXPECT_EQ(kept.count(), 1);
    EXPECT_EQ(answers->answers(), expected) << "the page takes what the opener kept";
}

// A save the opener could not keep (no program to put it on) once closed the editor and said the plan was
// updated; the page's answers now stay as they were and the editor learns that it failed.
TEST(NutritionProgramOpener, ASaveTheOpenerCouldNotKeepLeavesThePagesAnswers)
{
    const Json program = unsavedAnswers();
    QObject owner;
    auto failing = std::make_shared<QPromise<void>>();
    failing->start();
    auto *save = new NutritionProgramSave(program, [&](const Json &) { return failing->future(); }, &owner);
    QSignalSpy kept(save, &NutritionProgramSave::kept);
    QSignalSpy failed(save, &NutritionProgramSave::failed);
    QuestionnaireAnswerMap edited(program);
    edited.set({"meta", "age"}, 52);

    save->save(&edited);
    EXPECT_TRUE(save->busy());
    save->save(&edited); // a second press while the first runs
    failing->setException(std::make_exception_ptr(std::runtime_error("no program")));
    failing->finish();
    drainEvents();
    EXPECT_FALSE(save->busy());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(kept.count(), 0);
    EXPECT_EQ(save->answers()->answers(), program);
}

TEST(NutritionProgramOpener, AnswersThatAreNoMapOpenAnEmptyQuestionnaire)
{
    for (const Json &given : {Json(), Json(3), Json::array()}) {
        QObject owner;
        auto *save = new NutritionProgramSave(given, {}, &owner);
        EXPECT_EQ(save->answers()->answers(), Json::object()) << given.dump();
        QuestionnaireAnswerMap edited(Json{{"meta", {{"age", 30}}}});
        save->save(&edited); // no opener's save: kept at once
        EXPECT_EQ(save->answers()->answers()["meta"]["age"], 30);
        EXPECT_EQ(save->parent(), &owner);
    }
}

} // namespace
