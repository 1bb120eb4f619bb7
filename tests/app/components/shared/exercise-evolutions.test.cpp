#include "components/shared/exercises/exercise-evolutions.component.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/routine.model.h"

#include "app/blocs/routine-page-fakes.h"
#include "support/english-record-texts.h"
#include "support/quiet-routine-page-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

BaseExerciseRoutine evolutionExercise(const std::string &extra)
{
    auto slot = exerciseFromJson(Json::parse(R"({"type": "BASE_EXERCISE", "id": "pull", "name": "Pull-Up",
        "mainAbility": "pulling")" + extra + "}"));
    return dynamic_cast<BaseExerciseRoutine &>(*slot);
}

std::string addAction(const std::string &name, const std::string &more = "")
{
    return R"({"type": "add", "exercise": {"type": "BASE_EXERCISE", "id": ")" + name + R"(", "name": ")" + name + "\"" +
           more + "}}";
}

std::string actionOfType(const std::string &type, const std::string &name = "x")
{
    return R"({"type": ")" + type + R"(", "exercise": {"type": "BASE_EXERCISE", "id": ")" + name + R"(", "name": ")" +
           name + R"("}})";
}

SequentialSchedule evolutionSchedule(const std::string &json)
{
    return *SequentialSchedule::fromJson(Json::parse(json));
}

class EvolutionViews : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
    SequentialSchedule schedule = evolutionSchedule(R"({"id": "s", "appliedExerciseEvolutionIds": [],
        "fulfilledExerciseEvolutionsLiteralIds": ["lit"]})");
};

TEST_F(EvolutionViews, UnlockCardOffersOneButtonPerUnlockAction)
{
    // The first evolution holding an unlock guides the sentence; every unlock action gets its own button.
    const auto exercise = evolutionExercise(R"(, "exerciseEvolutions": [
        {"id": "add-only", "whenConditionExplanationText": "never shown", "actions": [)" + addAction("Dip") + R"(]},
        {"id": "first", "whenConditionExplanationText": "5 Pull-Ups", "whenLogicOperator": "and",
         "whenLiteralIds": ["lit"], "actions": [)" + actionOfType("unlock") + R"(]},
        {"id": "second", "whenConditionExplanationText": "8 Pull-Ups", "whenLogicOperator": "and",
         "whenLiteralIds": ["other"], "actions": [)" + actionOfType("unlock") + "," + addAction("Row") + R"(]}])");

    const auto look = unlockExerciseEvolution(exercise, {true, &schedule, false});
    ASSERT_TRUE(look.visible);
    EXPECT_EQ(look.recommendation, "We recommend training Pull-Up only when you can do 5 Pull-Ups");
    EXPECT_EQ(look.buttons, (std::vector<EvolutionButtonLook>{{"Include Now", true, 1}, {"Override & Include Now", true, 2}}));

    // Without a program nothing counts as fulfilled and nothing can be included; preview mode disables too.
    const auto withoutSchedule = unlockExerciseEvolution(exercise, {true, nullptr, false});
    EXPECT_EQ(withoutSchedule.buttons,
              (std::vector<EvolutionButtonLook>{{"Override & Include Now", false, 1}, {"Override & Include Now", false, 2}}));
    for (const auto &button : unlockExerciseEvolution(exercise, {true, &schedule, true}).buttons)
        EXPECT_FALSE(button.enabled);
    EXPECT_FALSE(unlockExerciseEvolution(exercise, {false, &schedule, false}).visible);
}

TEST_F(EvolutionViews, UpcomingExercisesListWhatEvolutionsAdd)
{
    const auto exercise = evolutionExercise(R"(, "exerciseEvolutions": [
        {"id": "unlock-only", "actions": [)" + actionOfType("unlock") + R"(]},
        {"id": "mixed", "whenConditionExplanationText": "10 Dips", "actions": [)" + actionOfType("unlock") + "," +
                                            actionOfType("remove", "Old") + "," + addAction("Ring Dip", R"(, "sets": 3)") +
                                            "," + addAction("Negative", R"(, "sets": 1)") + R"(]},
        {"id": "override", "explanationOverride": "Once you feel ready", "actions": [)" + addAction("Muscle-Up") + R"(]},
        {"id": "bare"}])");

    const auto look = upcomingExerciseEvolution(exercise, {true, nullptr, false});
    ASSERT_TRUE(look.visible);
    ASSERT_EQ(look.blocks.size(), 3u);
    EXPECT_EQ(look.blocks[0].items, (std::vector<UpcomingEvolutionItemLook>{{"Ring Dip", "3 Sets", "When you can do 10 Dips", ""},
                                                                            {"Negative", "1 Set", "When you can do 10 Dips", ""}}));
    EXPECT_EQ(look.blocks[0].preview, (EvolutionButtonLook{"Show Preview", true, 1}));
    EXPECT_EQ(look.blocks[1].items.at(0).condition, "Once you feel ready");
    EXPECT_TRUE(look.blocks[1].items.at(0).setsLine.isEmpty());
    // An evolution without an action list shows its button alone.
    EXPECT_TRUE(look.blocks[2].items.empty());
    EXPECT_EQ(look.blocks[2].preview.evolutionIndex, 3);

    EXPECT_FALSE(upcomingExerciseEvolution(exercise, {true, nullptr, true}).blocks[0].preview.enabled);
    // Unlocks only: the unlock card, no "Upcoming Exercises".
    const auto unlockOnly =
        evolutionExercise(R"(, "exerciseEvolutions": [{"id": "u", "actions": [)" + actionOfType("unlock") + "]}]");
    EXPECT_FALSE(upcomingExerciseEvolution(unlockOnly, {true, nullptr, false}).visible);
}

TEST_F(EvolutionViews, AddedExercisesShowThePictureOfTheirKind)
{
    const std::string picture = R"(, "previewType": "image", "previewUrl": "https://cdn.example/)";
    const auto exercise = evolutionExercise(R"(, "exerciseEvolutions": [{"id": "e", "actions": [)" +
        addAction("Plain", picture + R"(plain.jpg")") + "," +
        R"({"type": "add", "exercise": {"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "exercises": [
            {"type": "BASE_EXERCISE", "id": "m", "name": "M")" + picture + R"(member.jpg"}]}},
          {"type": "add", "exercise": {"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either", "exercises": [
            {"type": "BASE_EXERCISE", "id": "b", "name": "B")" + picture + R"(alternative.jpg"}]}},
          {"type": "add", "exercise": {"type": "TIME_CHALLENGE_TYPE", "id": "t", "name": "Hold", "challengeTime": 60)" + picture +
        R"(challenge.jpg"}}]}])");
    const auto items = upcomingExerciseEvolution(exercise, {true, nullptr, false}).blocks.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].thumbnail, "https://cdn.example/plain.jpg");
    EXPECT_EQ(items[1].thumbnail, "https://cdn.example/member.jpg");
    EXPECT_EQ(items[2].thumbnail, "https://cdn.example/alternative.jpg");
    EXPECT_TRUE(items[3].thumbnail.isEmpty());
}

TEST_F(EvolutionViews, NamesJoinWithACommaAndAFinalAnd)
{
    struct Case {
        std::vector<std::string> names;
        std::string joined;
    };
    for (const Case &c : {Case{{}, ""}, Case{{"A"}, "A"}, Case{{"A", "B"}, "A, and B"}, Case{{"A", "B", "C"}, "A, B, and C"}}) {
        std::string joined;
        for (size_t i = 0; i < c.names.size(); ++i)
            joined += c.names[i] + evolutionNamesSeparator(i, c.names.size());
        EXPECT_EQ(joined, c.joined);
    }
}

struct SentenceCase {
    const char *name;
    const char *actions;
    const char *text;
};

class EvolutionSentence : public EvolutionViews, public testing::WithParamInterface<SentenceCase> {};

TEST_P(EvolutionSentence, SaysWhatHappensToTheExercise)
{
    const auto program = evolutionSchedule(std::string(R"({"id": "s", "evolutions": [{"id": "ev",
        "when": [{"exerciseId": "pull", "whenExplanation": "5 Pull-Ups"}, {"exerciseId": "dip"},
                 {"exerciseId": "dip", "whenExplanation": "10 Dips"}],
        "actions": )") + GetParam().actions + "}]}");
    const auto look = upcomingExerciseEvolutionNew(evolutionExercise(""), {true, &program, false});
    ASSERT_EQ(look.blocks.size(), 1u);
    EXPECT_EQ(look.blocks[0].plainText().toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionSentence,
    testing::Values(
        SentenceCase{"replacesWithTwo",
                     R"([{"removeId": "pull", "add": {"id": "a", "name": "A"}}, {"add": {"id": "b", "name": "B"}}])",
                     "Replacing this exercise when you can do 5 Pull-Ups, 10 Dips with A, and B"},
        SentenceCase{"removesOnly", R"([{"removeId": "pull"}])", "Removing this exercise when you can do 5 Pull-Ups, 10 Dips "},
        SentenceCase{"addsOne", R"([{"removeId": "other", "add": {"id": "a", "name": "A"}}])",
                     "When you can do 5 Pull-Ups, 10 Dips, adding: A"},
        SentenceCase{"addsThreeOneUnnamed",
                     R"([{"add": {"id": "a", "name": "A"}}, {"add": {"id": "b", "name": ""}}, {"add": {"id": "c", "name": "C"}}])",
                     "When you can do 5 Pull-Ups, 10 Dips, adding: A, Unknown Exercise, and C"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EvolutionViews, UpcomingChangesLeaveOutAppliedAndUnrelatedEvolutions)
{
    const auto exercise = evolutionExercise("");
    const std::string evolutions = R"("evolutions": [
        {"id": "other", "when": [{"exerciseId": "dip"}], "actions": []},
        {"id": "done", "when": [{"exerciseId": "pull"}], "actions": []},
        {"id": "open", "when": [{"exerciseId": "pull"}], "actions": [{"add": {"id": "a", "name": "A <b>"}}]}])";
    const auto program = evolutionSchedule(R"({"id": "s", "appliedExerciseEvolutionIds": ["done"], )" + evolutions + "}");
    const auto look = upcomingExerciseEvolutionNew(exercise, {true, &program, true});
    ASSERT_EQ(look.blocks.size(), 1u);
    EXPECT_EQ(look.blocks[0].evolutionIndex, 2);
    // A name from the catalogue is shown as written, not read as markup.
    EXPECT_EQ(look.blocks[0].paragraph(), "When you can do , adding: <b>A &lt;b&gt;</b>");
    EXPECT_EQ(look.blocks[0].previewLabel, "Preview");

    const auto allApplied =
        evolutionSchedule(R"({"id": "s", "appliedExerciseEvolutionIds": ["done", "open"], )" + evolutions + "}");
    EXPECT_FALSE(upcomingExerciseEvolutionNew(exercise, {true, &allApplied, false}).visible);
    EXPECT_FALSE(upcomingExerciseEvolutionNew(exercise, {true, nullptr, false}).visible);
    EXPECT_FALSE(upcomingExerciseEvolutionNew(exercise, {false, &program, false}).visible);
}

TEST_F(EvolutionViews, JourneyButtonOnlyForACategoryOfTheMainAbility)
{
    const std::string evolutions = R"("evolutions": [{"id": "e", "when": [{"exerciseId": "pull"}]}])";
    struct Case {
        std::string categories;
        bool shown;
        QString label;
    };
    for (const Case &c : {Case{R"([{"name": "Push", "abilities": ["pushing"]}])", false, ""},
                          Case{R"([{"name": "Push", "abilities": ["pushing"]}, {"name": "Pull", "abilities": ["rows", "pulling"]},
                                  {"name": "Later", "abilities": ["pulling"]}])",
                               true, "View in Pull Journey"},
                          Case{R"([{"abilities": ["pulling"]}])", true, "View in  Journey"}}) {
        const auto program = evolutionSchedule(R"({"id": "s", "evolutionCategories": )" + c.categories + ", " + evolutions + "}");
        const auto block = upcomingExerciseEvolutionNew(evolutionExercise(""), {true, &program, false}).blocks.at(0);
        EXPECT_EQ(block.showJourney, c.shown) << c.categories;
        EXPECT_EQ(block.journeyLabel, c.label);
    }
}

TEST_F(EvolutionViews, RegressLinkNamesTheReplacedExercises)
{
    const auto replaced = evolutionExercise(R"(, "originEvolution": {"id": "o", "actions": [)" + actionOfType("remove", "Dip") +
                                            "," + addAction("Ring Dip") + "," + actionOfType("remove", "Bench Dip") + "]}");
    EXPECT_EQ(reverseEvolution(replaced, {true, nullptr, false}).button, (EvolutionButtonLook{"Regress to Dip, Bench Dip", true, -1}));
    EXPECT_FALSE(reverseEvolution(replaced, {true, nullptr, true}).button.enabled);
    EXPECT_FALSE(reverseEvolution(replaced, {false, nullptr, false}).visible);

    const auto added = evolutionExercise(R"(, "originEvolution": {"id": "o", "actions": [)" + addAction("Ring Dip") + "]}");
    EXPECT_EQ(reverseEvolution(added, {true, nullptr, false}).button.label, "Regress to ");
    EXPECT_FALSE(reverseEvolution(evolutionExercise(""), {true, nullptr, false}).visible);
}

/// A page state that counts the evolutions applied through it.
struct CountingPageState {
    std::vector<std::pair<std::string, bool>> applied;
    QFuture<bool> executeEvolutionNew(const std::string &id, bool reverse)
    {
        applied.emplace_back(id, reverse);
        return QtFuture::makeReadyFuture(true);
    }
};

TEST_F(EvolutionViews, ApplyCallbackReachesThePageStateOfTheMomentItRuns)
{
    CountingPageState first, second;
    CountingPageState *current = nullptr;
    const ApplyEvolution apply = evolutionApplyCallback([&current] { return current; });
    EXPECT_FALSE(apply("ev", false).result());
    current = &first;
    EXPECT_TRUE(apply("ev", false).result());
    current = &second;
    apply("ev", true);
    EXPECT_EQ(first.applied, (std::vector<std::pair<std::string, bool>>{{"ev", false}}));
    EXPECT_EQ(second.applied, (std::vector<std::pair<std::string, bool>>{{"ev", true}}));
}

/// The pages opened, as text.
class RecordingEvolutionPages : public IExerciseEvolutionPages {
public:
    std::vector<std::string> opened;
    ApplyEvolution lastApply;
    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                          RoutinePageState &, bool reverse) override
    {
        opened.push_back("preview " + evolution.id.value_or("") + " " + exercise.id + (reverse ? " reverse" : ""));
    }
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                             const SchedulePtr &) override
    {
        opened.push_back("previewNew " + evolution.id.value_or(""));
        lastApply = std::move(apply);
    }
    void openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &, ApplyEvolution apply) override
    {
        opened.push_back("tree " + category.name.value_or(""));
        lastApply = std::move(apply);
    }
};

TEST_F(EvolutionViews, ViewModelOpensThePagesOfItsButtons)
{
    RecordingEvolutionPages pages;
    ExerciseEvolutionsViewModel view;
    view.setPages(&pages);
    view.setExercise(ExerciseHandle::plan(exerciseFromJson(Json::parse(
        R"({"type": "BASE_EXERCISE", "id": "pull", "name": "Pull-Up", "exerciseEvolutions": [{"id": "old"}],
            "originEvolution": {"id": "origin"}})"))));
    // Without a page state every view hides and no page has what it needs.
    EXPECT_FALSE(view.unlock().visible);
    EXPECT_FALSE(view.reverse().visible);
    view.openEvolutionPreview(0);
    view.regress();
    EXPECT_TRUE(pages.opened.empty());

    // The older scheme's previews read and apply through the routine page; the newer ones need its program.
    test_support::FakePageUi ui;
    const auto state = test::quietRoutinePageState(ui, std::make_shared<Routine>(Routine::empty()));
    view.setPageState(state.get());
    view.openEvolutionPreview(0);
    view.openEvolutionPreview(5);
    view.regress();
    view.openEvolutionPreviewNew(0);
    view.openJourney(0);
    EXPECT_EQ(pages.opened, (std::vector<std::string>{"preview old pull", "preview origin pull reverse"}));
    view.setPageState(nullptr);

    // Preview mode keeps the regress link shut.
    pages.opened.clear();
    view.setIsPreview(true);
    view.regress();
    EXPECT_TRUE(pages.opened.empty());
    // Without a page state the apply callback has nothing to apply to.
    EXPECT_FALSE(view.applyCallback()("ev", false).result());
}

} // namespace
