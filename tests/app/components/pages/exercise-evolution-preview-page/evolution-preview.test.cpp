#include "components/pages/exercise-evolution-preview-page/evolution-preview.looks.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-new.page.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview.page.h"
#include "components/shared/exercises/exercise-evolutions.component.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/routine.model.h"
#include "app/blocs/routine-page-fakes.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/quiet-routine-page-services.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {
namespace {

using test_support::drainEvents;

SchedulePtr programWith(const char *json)
{
    return SequentialSchedule::fromJson(Json::parse(json));
}

ExerciseEvolutionNew evolutionNew(const char *json)
{
    return ExerciseEvolutionNew::fromJson(Json::parse(json));
}

/// The names of the rows of each shown section, "key: name, name".
std::vector<std::string> sectionRows(const EvolutionPreviewLook &look)
{
    std::vector<std::string> sections;
    for (const EvolutionPreviewSectionLook &section : look.sections) {
        std::string line = section.key.toStdString() + ":";
        for (const EvolutionPreviewRowLook &row : section.rows)
            line += " " + std::to_string(row.number) + (row.isExpanded ? "*" : "") + "=" + row.shownName().toStdString();
        sections.push_back(line);
    }
    return sections;
}

struct NewSchemeCase {
    const char *tag;
    const char *evolution;
    bool reverse;
    const char *message;
    const char *explanation;
    const char *executeLabel;
    bool showsSkip;
    bool executeIsOverride;
};

class NewSchemePreview : public testing::TestWithParam<NewSchemeCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(NewSchemePreview, ChoosesTheSentenceAndTheButtons)
{
    // "c1" and "c2" are met, "c3" is not.
    const SchedulePtr schedule = programWith(R"({"id": "s1", "fulfilledExerciseEvolutionsLiteralIds": ["c1", "c2"]})");
    const ExerciseEvolutionNew evolution = evolutionNew(GetParam().evolution);
    const EvolutionPreviewLook look =
        exerciseEvolutionPreviewNew(evolution, schedule.get(), GetParam().reverse, isUnlockingEvolutionNew(evolution));
    EXPECT_FALSE(look.loading);
    EXPECT_EQ(look.title.toStdString(), "Routine Change");
    EXPECT_EQ(look.message.toStdString(), GetParam().message);
    EXPECT_EQ(look.explanation.toStdString(), GetParam().explanation);
    EXPECT_EQ(look.executeLabel.toStdString(), GetParam().executeLabel);
    EXPECT_EQ(look.showsSkip, GetParam().showsSkip);
    EXPECT_EQ(look.executeIsOverride, GetParam().executeIsOverride);
}

constexpr const char *kAddDips = R"({"add": {"id": "dip", "name": "Dip"}})";

INSTANTIATE_TEST_SUITE_P(
    , NewSchemePreview,
    testing::Values(
        NewSchemeCase{"OneAddedExerciseUnlocksInTheSingular",
                      R"({"id": "e", "when": [{"id": "c1", "whenExplanation": "5 Dips"}], "actions": [{"add": {"id": "dip", "name": "Dip"}}]})",
                      false, "You are ready to unlock the following exercise because you can do 5 Dips",
                      "Do you want to unlock now?", "Unlock now", true, false},
        NewSchemeCase{"AReplacementProgressesAndCountsOnlyAddedPresets",
                      R"({"id": "e", "when": [{"id": "c1", "whenExplanation": "A"}, {"id": "c2", "whenExplanation": "B"},
                          {"id": "c3", "whenExplanation": "C"}],
                          "actions": [{"removeId": "row", "add": {"id": "pull", "name": "Pull-Up"}}, {"removeId": "curl"}]})",
                      false, "You are ready to progress to the following exercise when you can do A, B and C",
                      "We will inform you, when you are ready, however, you can override this on you own judgement and "
                      "progress immediately",
                      "Override & Progress now", false, true},
        NewSchemeCase{"TwoAddedExercisesSpeakInThePlural",
                      R"({"id": "e", "when": [{"id": "c1", "whenExplanation": "A"}, {"id": "c2", "whenExplanation": "B"}],
                          "actions": [{"add": {"id": "a", "name": "A"}}, {"removeId": "r", "add": {"id": "b", "name": "B"}}]})",
                      false, "You are ready to progress to the following exercises because you can do A and B",
                      "Do you want to progress now?", "Progress now", true, false},
        NewSchemeCase{"NoActionsAndNoConditionsUnlockAndAppendNothing", R"({"id": "e", "when": []})", false,
                      "You are ready to unlock the following exercises because you can do ", "Do you want to unlock now?",
                      "Unlock now", true, false},
        NewSchemeCase{"NotReadyToUnlockStillOffersTheProgressOverride",
                      R"({"id": "e", "when": [{"id": "c3", "whenExplanation": "10 Dips"}], "actions": [{"add": {"id": "dip", "name": "Dip"}}]})",
                      false, "You are ready to unlock the following exercise when you can do 10 Dips",
                      "We will inform you, when you are ready, however, you can override this on you own judgement and "
                      "unlock this exercise immediately",
                      "Override & Progress now", false, true},
        NewSchemeCase{"ReverseWinsOverReadiness",
                      R"({"id": "e", "when": [{"id": "c3", "whenExplanation": "10 Dips"}], "actions": [{"add": {"id": "dip", "name": "Dip"}}]})",
                      true, "You have previously accepted the following progression.",
                      "Do you want to reverse this progression now?", "Reverse Progression", false, false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(NewSchemePreviewRows, ListsAReplacementInBothSectionsAndNamesWhatIsMissing)
{
    test::EnglishRecordTexts texts;
    const SchedulePtr schedule = programWith(R"({"id": "s1"})");
    const ExerciseEvolutionNew evolution = evolutionNew(R"({"id": "e", "when": [], "actions": [
        {"removeId": "row", "removed": {"id": "row", "name": "Ring Row"}, "add": {"id": "pull", "name": "Pull-Up",
         "behavior": {"type": "REPS"}}},
        {"removeId": "curl"},
        {"add": {"id": "dip", "name": "Dip"}}]})");
    const EvolutionPreviewLook look = exerciseEvolutionPreviewNew(evolution, schedule.get(), false, false);
    EXPECT_EQ(sectionRows(look), (std::vector<std::string>{"replacedExercises: 0=Ring Row 1=Not found (curl)",
                                                           "addedExercises: 2=Pull-Up 3=Dip"}));
    const auto &added = look.sections[1].rows;
    EXPECT_TRUE(added[0].hasExercise()) << "a preset with a behaviour shows as the routine exercise it becomes";
    EXPECT_TRUE(added[1].hasPreset()) << "one without shows as the catalogue's row";
    EXPECT_FALSE(added[0].isExpanded);

    EXPECT_TRUE(exerciseEvolutionPreviewNew(evolution, nullptr, false, false).loading) << "no schedule: loading";
    EXPECT_TRUE(exerciseEvolutionPreviewNew(evolutionNew(R"({"id": "e", "actions": [{"add": {"id": "a", "name": "A"}}]})"),
                                            schedule.get(), false, true)
                    .sections.size() == 1)
        << "a section without rows is left out";
}

/// The older scheme's evolution of a Pull-Up on a routine with a superset.
class OldSchemePreview : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
    BaseExerciseRoutine pullUp = BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "pull", "name": "Pull-Up"})"));
    Routine routine = [] {
        Routine r = Routine::empty();
        r.storedExercises = ExerciseRoutineList{};
        r.storedExercises->push_back(exerciseFromJson(Json::parse(R"({"type": "SUPERSET_EXERCISE", "id": "ss", "name": "Pair",
            "exercises": [{"type": "BASE_EXERCISE", "id": "inner", "presetId": "ring-row", "name": "Ring Row"}]})")));
        return r;
    }();
    SchedulePtr schedule = programWith(R"({"id": "s1", "appliedExerciseEvolutionIds": [],
        "fulfilledExerciseEvolutionsLiteralIds": ["l1"]})");

    static ExerciseTransformAction action(const char *type, std::optional<std::string> removeId = std::nullopt,
                                          const char *exercise = nullptr)
    {
        ExerciseTransformAction a;
        a.type = type;
        a.removeExerciseId = std::move(removeId);
        if (exercise)
            a.exercise = exerciseFromJson(Json::parse(exercise));
        return a;
    }
    EvolutionPreviewLook look(const ExerciseEvolution &evolution, std::optional<int> expanded = std::nullopt)
    {
        return exerciseEvolutionPreview(evolution, pullUp, &routine, schedule.get(), false, isUnlockingEvolution(evolution),
                                        expanded);
    }
};

TEST_F(OldSchemePreview, ReadinessFollowsTheLiteralsAndTheOptionalFlag)
{
    struct Case {
        const char *op;
        std::vector<std::string> literals;
        std::optional<bool> isOptional;
        std::optional<std::string> override;
        const char *message;
        bool showsSkip;
    };
    const std::vector<Case> cases{
        {"or", {"l1", "l2"}, std::nullopt, std::nullopt,
         "You are ready to progress to the following exercise because you can do 5 Muscle-Ups", true},
        {"and", {"l1", "l2"}, std::nullopt, std::nullopt,
         "You are ready to progress to the following exercise when you can do 5 Muscle-Ups", false},
        {"and", {"l1"}, std::nullopt, std::nullopt,
         "You are ready to progress to the following exercise because you can do 5 Muscle-Ups", true},
        // An optional evolution speaks its own text and offers the ready buttons, met or not.
        {"and", {"l2"}, true, "Try it when you like", "Try it when you like", true},
        {"and", {"l2"}, true, std::nullopt, "", true},
        // One that cannot be evaluated counts as not met, and the page still opens.
        {"xor", {"l1"}, std::nullopt, std::nullopt,
         "You are ready to progress to the following exercise when you can do 5 Muscle-Ups", false},
    };
    for (const Case &c : cases) {
        ExerciseEvolution evolution;
        evolution.id = "e";
        evolution.whenLogicOperator = c.op;
        evolution.whenLiteralIds = c.literals;
        evolution.whenConditionExplanationText = "5 Muscle-Ups";
        evolution.isOptional = c.isOptional;
        evolution.explanationOverride = c.override;
        evolution.actions = {action("add", std::nullopt, R"({"type": "BASE_EXERCISE", "id": "mu", "name": "Muscle-Up"})")};
        const EvolutionPreviewLook shown = look(evolution);
        EXPECT_EQ(shown.message.toStdString(), c.message) << c.op << " " << c.literals.size();
        EXPECT_EQ(shown.showsSkip, c.showsSkip) << c.op << " " << c.literals.size();
    }
}

TEST_F(OldSchemePreview, NumbersTheRowsOverTheSectionsAndOpensOnlyTheChosenOne)
{
    ExerciseEvolution evolution;
    evolution.id = "e";
    evolution.whenLogicOperator = "and";
    evolution.whenLiteralIds = std::vector<std::string>{"l1"};
    evolution.actions = {action("add", std::nullopt, R"({"type": "BASE_EXERCISE", "id": "mu", "name": "Muscle-Up"})"),
                         action("unlock"), action("remove", std::string("ring-row"))};
    const EvolutionPreviewLook shown = look(evolution, 1);
    EXPECT_EQ(sectionRows(shown), (std::vector<std::string>{"replacedExercises: 0=Ring Row", "addedExercises: 1*=Muscle-Up",
                                                            "unlockExercises: 2=Pull-Up"}))
        << "the removed exercise is found inside the superset by its preset id";
    EXPECT_TRUE(shown.sections[1].rows[0].showEvolutions);
    EXPECT_FALSE(shown.sections[2].rows[0].showEvolutions);
    EXPECT_EQ(shown.message.toStdString(),
              "You are ready to progress to the following exercises because you can do ")
        << "an added and an unlocked exercise are two";
    EXPECT_FALSE(isUnlockingEvolution(evolution));
}

TEST_F(OldSchemePreview, OnlyTheOpenedAddedRowShowsItsOwnEvolutions)
{
    ExerciseEvolution evolution;
    evolution.id = "e";
    evolution.whenLogicOperator = "and";
    evolution.actions = {action("remove", std::string("ring-row")),
                         action("add", std::nullopt, R"({"type": "BASE_EXERCISE", "id": "mu", "name": "Muscle-Up"})"),
                         action("add"), action("unlock"),
                         action("add", std::nullopt, R"({"type": "BASE_EXERCISE", "id": "hs", "name": "Handstand",
                             "prerequisiteFulfilled": false, "exerciseEvolutions": []})")};
    struct Case {
        std::optional<int> expanded;
        std::vector<int> showing;
        std::vector<int> unlockCards;
    };
    // Rows: 0 removed; 1, 2 and 3 added (2 not found, a text; 3 locked); 4 unlocked.
    for (const Case &c : std::vector<Case>{
             {std::nullopt, {}, {}}, {0, {}, {}}, {1, {1}, {}}, {2, {}, {}}, {3, {3}, {3}}, {4, {}, {}}}) {
        std::vector<int> showing, unlockCards;
        for (const EvolutionPreviewSectionLook &section : look(evolution, c.expanded).sections)
            for (const EvolutionPreviewRowLook &row : section.rows) {
                if (row.showsOwnEvolutions())
                    showing.push_back(row.number);
                if (row.showsOwnUnlock())
                    unlockCards.push_back(row.number);
            }
        EXPECT_EQ(showing, c.showing) << "expanded " << c.expanded.value_or(-1);
        EXPECT_EQ(unlockCards, c.unlockCards) << "expanded " << c.expanded.value_or(-1);
    }
}

/// Where the evolution views of a row send their buttons: which evolution and over which routine page.
class PageStateRecordingPages : public IExerciseEvolutionPages {
public:
    std::vector<std::pair<std::string, const RoutinePageState *>> previews;
    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                          RoutinePageState &calling, bool) override
    {
        previews.emplace_back(evolution.id.value_or("") + " of " + exercise.id, &calling);
    }
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &, ApplyEvolution, const SchedulePtr &) override {}
    void openEvolutionTreeGraph(const EvolutionCategory &, const SchedulePtr &, ApplyEvolution) override {}
};

TEST_F(OldSchemePreview, AnOpenedAddedRowPreviewsItsNextEvolutionOverTheCallingRoutine)
{
    test_support::FakePageUi ui;
    const auto calling = test::quietRoutinePageState(ui, std::make_shared<Routine>(routine), schedule);
    drainEvents();
    ASSERT_EQ(calling->program(), schedule);
    ExerciseEvolution evolution;
    evolution.id = "e";
    evolution.whenLogicOperator = "and";
    evolution.actions = {action("add", std::nullopt, R"({"type": "BASE_EXERCISE", "id": "mu", "name": "Muscle-Up",
        "exerciseEvolutions": [{"id": "next", "whenLogicOperator": "and", "whenLiteralIds": ["l9"],
                                "actions": [{"type": "add", "exercise": {"type": "BASE_EXERCISE", "id": "hs", "name": "Handstand"}}]}]})")};
    auto page = exerciseEvolutionPreviewPage(evolution, pullUp, *calling, false, {});
    EXPECT_EQ(page->pageState(), calling.get()) << "the rows work on the routine page the preview belongs to";
    page->selectExercise(0);
    const EvolutionPreviewRowLook added = page->look().sections.at(0).rows.at(0);
    ASSERT_TRUE(added.showsOwnEvolutions());

    // The row's evolution views as the opened row builds them: live buttons over the page's routine state.
    PageStateRecordingPages pages;
    ExerciseEvolutionsViewModel views;
    views.setPages(&pages);
    views.setExercise(added.exercise);
    views.setPageState(qobject_cast<RoutinePageState *>(page->pageState()));
    ASSERT_TRUE(views.upcoming().visible);
    ASSERT_EQ(views.upcoming().blocks.size(), 1u);
    EXPECT_TRUE(views.upcoming().blocks[0].preview.enabled) << "not a preview: the button stays live";
    views.openEvolutionPreview(views.upcoming().blocks[0].preview.evolutionIndex);
    EXPECT_EQ(pages.previews, (std::vector<std::pair<std::string, const RoutinePageState *>>{{"next of mu", calling.get()}}))
        << "the next preview opens over the same routine page, on top of this one";

    const auto newer = exerciseEvolutionPreviewPageNew(evolutionNew(R"({"id": "n", "actions": []})"),
                                                       [] { return QtFuture::makeReadyFuture(true); }, schedule, false, {});
    EXPECT_EQ(newer->pageState(), nullptr) << "the newer scheme's rows show no evolutions";
}

TEST_F(OldSchemePreview, MissingExercisesBecomeTextRows)
{
    ExerciseEvolution evolution;
    evolution.id = "e";
    evolution.whenLogicOperator = "and";
    evolution.actions = {action("remove", std::string("nowhere")), action("remove"), action("add")};
    EXPECT_EQ(sectionRows(look(evolution)),
              (std::vector<std::string>{"replacedExercises: 0=nowhere 1=-", "addedExercises: 2=Not found"}));

    ExerciseEvolution unlocking;
    unlocking.actions = {action("unlock")};
    EXPECT_TRUE(isUnlockingEvolution(unlocking));
    unlocking.actions = std::vector<ExerciseTransformAction>{};
    EXPECT_TRUE(isUnlockingEvolution(unlocking)) << "an empty list counts as all unlocking";
    unlocking.actions.reset();
    EXPECT_FALSE(isUnlockingEvolution(unlocking)) << "an absent one does not";
    EXPECT_TRUE(exerciseEvolutionPreview(evolution, pullUp, &routine, nullptr, false, false, std::nullopt).loading);
}

TEST(EvolutionPreviewRowSelection, OpensOneRowAtATime)
{
    struct Case {
        std::optional<int> expanded;
        int row;
        std::optional<bool> isCollapsed;
        std::optional<int> result;
    };
    for (const Case &c : std::vector<Case>{{std::nullopt, 1, std::nullopt, 1},
                                           {1, 1, std::nullopt, std::nullopt},
                                           {1, 1, true, std::nullopt},
                                           {1, 1, false, 1},
                                           {1, 2, std::nullopt, 2},
                                           {1, 2, true, 2}})
        EXPECT_EQ(selectEvolutionPreviewRow(c.expanded, c.row, c.isCollapsed), c.result)
            << c.expanded.value_or(-1) << " " << c.row;
}

/// The newer scheme's page over a program whose skipped evolutions are recorded, with the opener's answer
/// settled by the test.
class EvolutionPreviewPage : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
    SchedulePtr schedule = programWith(R"({"id": "s1"})");
    std::vector<SchedulePtr> written;
    int executed = 0;
    std::optional<QPromise<bool>> answer;

    std::unique_ptr<ExerciseEvolutionPreviewPageViewModel> open(SchedulePtr program)
    {
        return exerciseEvolutionPreviewPageNew(
            evolutionNew(R"({"id": "e1", "when": [], "actions": [{"add": {"id": "dip", "name": "Dip"}}]})"),
            [this] {
                ++executed;
                answer.emplace();
                answer->start();
                return answer->future();
            },
            std::move(program), false, {[this](const SchedulePtr &s) { written.push_back(s); }});
    }
};

TEST_F(EvolutionPreviewPage, SkippingRecordsTheEvolutionOnceAndCloses)
{
    auto page = open(schedule);
    QSignalSpy closed(page.get(), &ExerciseEvolutionPreviewPageViewModel::closed);
    page->skip();
    page->skip();
    EXPECT_EQ(*schedule->ignoredExerciseEvolutionIds, std::vector<std::string>{"e1"}) << "the set is made, and kept a set";
    EXPECT_EQ(written, (std::vector<SchedulePtr>{schedule, schedule}));
    EXPECT_EQ(closed.count(), 2);

    auto waiting = open(nullptr);
    EXPECT_TRUE(waiting->look().loading);
    QSignalSpy waitingClosed(waiting.get(), &ExerciseEvolutionPreviewPageViewModel::closed);
    waiting->skip();
    EXPECT_EQ(written.size(), 2u) << "without a schedule nothing is written";
    EXPECT_EQ(waitingClosed.count(), 1);
}

TEST_F(EvolutionPreviewPage, ClosesOnlyOnceTheOpenersActionAnswersTrue)
{
    struct Case {
        const char *tag;
        std::function<void(QPromise<bool> &)> settle;
        int closed;
    };
    for (const Case &c : std::vector<Case>{
             {"true", [](QPromise<bool> &p) { p.addResult(true); p.finish(); }, 1},
             {"false", [](QPromise<bool> &p) { p.addResult(false); p.finish(); }, 0},
             {"failure", [](QPromise<bool> &p) {
                  p.setException(std::make_exception_ptr(std::runtime_error("offline")));
                  p.finish();
              }, 0}}) {
        executed = 0;
        auto page = open(schedule);
        QSignalSpy closed(page.get(), &ExerciseEvolutionPreviewPageViewModel::closed);
        page->execute();
        EXPECT_TRUE(page->busy()) << c.tag;
        page->execute();
        c.settle(*answer);
        drainEvents();
        EXPECT_EQ(executed, 1) << c.tag << ": a second press while waiting runs nothing";
        EXPECT_EQ(closed.count(), c.closed) << c.tag;
        EXPECT_FALSE(page->busy()) << c.tag;
    }
}

TEST(EvolutionPreviewPageOrder, TheOlderSchemeClosesBeforeItApplies)
{
    test::EnglishRecordTexts texts;
    std::vector<std::string> steps;
    ExerciseEvolutionPreviewPageViewModel::Scheme scheme;
    scheme.evolutionId = "e";
    scheme.execute = [&steps] {
        steps.push_back("execute");
        return QtFuture::makeReadyFuture(false);
    };
    scheme.closesBeforeExecuting = true;
    ExerciseEvolutionPreviewPageViewModel page(std::move(scheme), {});
    QObject::connect(&page, &ExerciseEvolutionPreviewPageViewModel::closed, [&steps] { steps.push_back("closed"); });
    page.execute();
    EXPECT_EQ(steps, (std::vector<std::string>{"closed", "execute"}));
}

} // namespace
} // namespace movara
