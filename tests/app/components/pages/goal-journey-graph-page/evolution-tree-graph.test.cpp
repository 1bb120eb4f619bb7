#include "auto_router/client-routes.h"
#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"
#include "components/pages/goal-journey-graph-page/evolution-tree-graph-page.view-model.h"
#include "components/pages/goal-journey-graph-page/evolution-tree-graph.state.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/graph-pages-router.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace movara {
namespace {

using test_support::drainEvents;

/// The program of the cases: categories "Pull" (abilities pull, row) and "Push" (push); whatever else a
/// case adds is merged in.
SchedulePtr treeProgram(const char *extra)
{
    Json json = Json::parse(R"({"id": "s1", "evolutionCategories": [
        {"name": "Pull", "abilities": ["pull", "row"]},
        {"name": "Push", "abilities": ["push"]}]})");
    json.update(Json::parse(extra));
    return SequentialSchedule::fromJson(json);
}

EvolutionCategory pullCategory(const char *extra = "{}")
{
    Json json = Json::parse(R"({"name": "Pull", "abilities": ["pull", "row"]})");
    json.update(Json::parse(extra));
    return EvolutionCategory::fromJson(json);
}

/// "a > b", with " +" for an addition edge and " -" for a removal edge.
std::vector<std::string> treeEdges(const LayeredGraph &graph)
{
    std::vector<std::string> edges;
    for (const GraphEdge &e : graph.edges()) {
        const char *paint = e.paint == EdgePaint::addition ? " +" : e.paint == EdgePaint::removal ? " -" : "";
        edges.push_back(e.source + " > " + e.destination + paint);
    }
    return edges;
}

struct ConstructionCase {
    const char *name;
    const char *category;
    const char *program;
    std::vector<std::string> edges;
};

void PrintTo(const ConstructionCase &c, std::ostream *out) { *out << c.name; }

class EvolutionTreeConstruction : public testing::TestWithParam<ConstructionCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(EvolutionTreeConstruction, BuildsTheEdgesOfTheCategory)
{
    const ConstructionCase &c = GetParam();
    EvolutionTreeGraphState state(pullCategory(c.category), {}, treeProgram(c.program));
    state.initGraph();
    EXPECT_EQ(treeEdges(state.graph()), c.edges);
    EXPECT_EQ(state.graph().empty(), c.edges.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionTreeConstruction,
    testing::Values(
        ConstructionCase{"an empty category has no node",
                         R"({"initialExercises": [{"id": "bench", "name": "Bench", "mainAbility": "push"}]})",
                         R"({"evolutions": [{"id": "e9", "when": [{"exerciseId": "bench", "mainAbility": "push"}],
                             "actions": [{"add": {"id": "dips", "name": "Dips", "mainAbility": "push"}}]}]})",
                         {}},
        ConstructionCase{"conditions all in other categories give category inputs and an addition",
                         "{}",
                         R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "bench", "mainAbility": "push"},
                                                              {"presetId": "dip", "mainAbility": "push"}],
                             "actions": [{"add": {"id": "row", "name": "Row", "mainAbility": "row"}}]}]})",
                         {"*Push#bench > evo#e1", "*Push#dip > evo#e1", "evo#e1 > row +"}},
        ConstructionCase{"an exercise that is a condition and removed has one red edge in",
                         R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}]})",
                         R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "a", "mainAbility": "pull"}],
                             "actions": [{"removeId": "a", "add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}]})",
                         {"START > a", "a > evo#e1 -", "evo#e1 > b +"}},
        ConstructionCase{"start and addition reaching one exercise meet at one node",
                         R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"},
                                                 {"id": "b", "name": "B", "mainAbility": "pull"}]})",
                         R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "a", "mainAbility": "pull"}],
                             "actions": [{"add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}]})",
                         {"START > a", "START > b", "a > evo#e1", "evo#e1 > b +"}},
        ConstructionCase{"an ability no category claims is Unknown",
                         "{}",
                         R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "squat", "mainAbility": "legs"}],
                             "actions": [{"add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}]})",
                         {"*Unknown#squat > evo#e1", "evo#e1 > b +"}},
        ConstructionCase{"own conditions and removals without a preset get no edge; removed presets get a red edge out",
                         R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"},
                                                 {"id": "c", "name": "C", "mainAbility": "pull"}]})",
                         R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "a", "mainAbility": "pull"},
                                                              {"exerciseId": "ghost", "mainAbility": "pull"}],
                             "actions": [{"removeId": "c"}, {"removeId": "gone"}]}]})",
                         {"START > a", "START > c", "a > evo#e1", "evo#e1 > c -"}},
        ConstructionCase{"evolutions without an id or without a part in the category get no node; relations join",
                         R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}],
                             "manualRelations": [{"from": "a", "to": "z"}, {"from": "a"}]})",
                         R"({"evolutions": [{"when": [{"exerciseId": "a", "mainAbility": "pull"}]},
                                            {"id": "e2", "when": [{"exerciseId": "bench", "mainAbility": "push"}],
                                             "actions": [{"add": {"id": "dips", "mainAbility": "push", "name": "Dips"}}]}]})",
                         {"START > a", "a > z"}}));

/// A program whose evolutions the callback applies and reverses in place, as the relational back end
/// leaves it (no cached copy).
class EvolutionTreeExecution : public testing::Test {
protected:
    void SetUp() override
    {
        schedule = treeProgram(R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "a", "mainAbility": "pull"}],
            "actions": [{"removeId": "a", "add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}],
            "evolutionCategories": [{"name": "Pull", "abilities": ["pull", "row"],
                                     "initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}]}]})");
    }

    ApplyEvolution applyInPlace()
    {
        return [this](const std::string &id, bool reverse) {
            calls.push_back(id + (reverse ? " reverse" : ""));
            auto &applied = schedule->appliedExerciseEvolutionIds.emplace();
            if (!reverse)
                applied.push_back(id);
            return QtFuture::makeReadyFuture(true);
        };
    }

    test::EnglishRecordTexts texts;
    SchedulePtr schedule;
    std::vector<std::string> calls;
};

TEST_F(EvolutionTreeExecution, AppliedAndReversedEvolutionsMarkAndUnmarkTheirRemovedExercises)
{
    EvolutionTreeGraphState state(pullCategory(R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}]})"),
                                  applyInPlace(), schedule);
    state.initGraph();
    QSignalSpy changed(&state, &EvolutionTreeGraphState::changed);
    EXPECT_TRUE(state.removedExerciseIds().empty());

    QFuture<bool> applied = state.executeEvolutionAndInitGraph("e1", false);
    drainEvents();
    ASSERT_TRUE(applied.isFinished());
    EXPECT_TRUE(applied.result());
    EXPECT_EQ(state.removedExerciseIds(), std::set<std::string>{"a"});
    EXPECT_EQ(changed.count(), 1);

    QFuture<bool> reversed = state.executeEvolutionAndInitGraph("e1", true);
    drainEvents();
    EXPECT_TRUE(reversed.result());
    EXPECT_TRUE(state.removedExerciseIds().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"e1", "e1 reverse"}));
}

TEST_F(EvolutionTreeExecution, TakesTheCachedProgramAndTheCategoryOfTheSameName)
{
    SchedulePtr cached = treeProgram(R"({"appliedExerciseEvolutionIds": ["e1"], "evolutionCategories": [
        {"name": "Pull", "abilities": ["pull"], "initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}]}],
        "evolutions": [{"id": "e1", "when": [{"exerciseId": "a", "mainAbility": "pull"}], "actions": [{"removeId": "a"}]}]})");
    EvolutionTreeGraphState state(pullCategory(), [](const std::string &, bool) { return QtFuture::makeReadyFuture(true); },
                                  schedule, [&](const std::string &id) { return id == "s1" ? cached : nullptr; });
    state.initGraph();
    EXPECT_EQ(state.graph().nodes().size(), 2u);
    state.executeEvolutionAndInitGraph("e1", false);
    drainEvents();
    EXPECT_EQ(state.schedule(), cached);
    EXPECT_EQ(treeEdges(state.graph()), (std::vector<std::string>{"START > a", "a > evo#e1 -"}));
    EXPECT_EQ(state.removedExerciseIds(), std::set<std::string>{"a"});
}

TEST_F(EvolutionTreeExecution, AnAnswerOfFalseOrAFailureLeavesTheGraph)
{
    for (auto answer : {+[](const std::string &, bool) { return QtFuture::makeReadyFuture(false); },
                        +[](const std::string &, bool) {
                            return QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(std::runtime_error("offline")));
                        }}) {
        EvolutionTreeGraphState state(pullCategory(), answer, schedule);
        state.initGraph();
        QSignalSpy changed(&state, &EvolutionTreeGraphState::changed);
        QFuture<bool> executed = state.executeEvolutionAndInitGraph("e1", false);
        drainEvents();
        EXPECT_FALSE(executed.result());
        EXPECT_EQ(changed.count(), 0);
    }
}

/// The graph pages on a real navigator and the previews on a real dialog stack; the exercise pages that the
/// tree opens are recorded and pushed as their stand-ins.
class EvolutionTreePages : public EvolutionTreeExecution {
protected:
    test_support::GraphPagesRouter router{QUrl(QStringLiteral("qrc:/stand-in.qml"))};
    DialogStack stack;
    EvolutionGraphPages pages{{&stack, router.navigator(),
                               [this](const ExercisePreset &p) {
                                   opened.push_back("tutor " + p.id);
                                   router.navigator()->push(PresetRoute(p.id));
                               },
                               {}, {}}};

    void SetUp() override
    {
        EvolutionTreeExecution::SetUp();
        pages.addPages(router.catalog());
    }

    EvolutionTreeGraphPageViewModel *top() const { return qobject_cast<EvolutionTreeGraphPageViewModel *>(router.topModel()); }
    int rowOf(const char *id) const { return top()->scene()->rowOf(QString::fromLatin1(id)); }
    int pageCount() const { return router.navigator()->depth() - 1; }

    std::vector<std::string> opened;
};

TEST_F(EvolutionTreePages, WithoutACallbackTheTreeIsReadOnlyButOpensCategoryTrees)
{
    schedule = treeProgram(R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "bench", "mainAbility": "push"}],
        "actions": [{"add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}]})");
    pages.openEvolutionTreeGraph(pullCategory(), schedule, {});
    ASSERT_EQ(pageCount(), 1);
    EvolutionTreeGraphPageViewModel *tree = top();
    const QVariantMap look = tree->scene()->data(tree->scene()->index(rowOf("evo#e1")), GraphSceneModel::LookRole).toMap();
    EXPECT_EQ(look.value("trailingIcon").toString(), QString());
    EXPECT_FALSE(look.value("tappable").toBool());
    tree->tapNode(rowOf("evo#e1"));
    EXPECT_EQ(stack.count(), 0) << "no preview opens";

    tree->tapNode(rowOf("*Push#bench"));
    ASSERT_EQ(pageCount(), 2);
    EvolutionTreeGraphState &nested = top()->state();
    EXPECT_EQ(nested.evolutionCategory().name, "Push");
    EXPECT_TRUE(nested.hasEvolutionCallback());
    QFuture<bool> executed = nested.executeEvolutionAndInitGraph("e1", false);
    drainEvents();
    EXPECT_FALSE(executed.result());
    EXPECT_EQ(pageCount(), 2);
}

TEST_F(EvolutionTreePages, ANestedTreeExecutesThroughTheOuterCallbackAndClosesItsPage)
{
    schedule = treeProgram(R"({"evolutions": [{"id": "e1", "when": [{"exerciseId": "bench", "mainAbility": "push"}],
        "actions": [{"add": {"id": "b", "name": "B", "mainAbility": "pull"}}]}]})");
    pages.openEvolutionTreeGraph(pullCategory(), schedule, applyInPlace());
    top()->tapNode(rowOf("*Push#bench"));
    ASSERT_EQ(pageCount(), 2);
    QFuture<bool> executed = top()->state().executeEvolutionAndInitGraph("e1", false);
    drainEvents();
    EXPECT_TRUE(executed.result());
    EXPECT_EQ(calls, std::vector<std::string>{"e1"});
    EXPECT_EQ(pageCount(), 1) << "the nested tree's page closed";
    EXPECT_EQ(top()->state().evolutionCategory().name, "Pull");
}

TEST_F(EvolutionTreePages, AnEvolutionNodeOpensItsPreviewWhoseActionExecutesAndRebuilds)
{
    pages.openEvolutionTreeGraph(pullCategory(R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull"}]})"),
                                 schedule, applyInPlace());
    EvolutionTreeGraphPageViewModel *tree = top();
    tree->tapNode(rowOf("evo#e1"));
    ASSERT_EQ(stack.count(), 1);
    auto *preview = qobject_cast<ExerciseEvolutionPreviewPageViewModel *>(
        stack.data(stack.index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(preview, nullptr);
    preview->execute();
    drainEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"e1"});
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(pageCount(), 1);
    const QVariantMap a = tree->scene()->data(tree->scene()->index(rowOf("a")), GraphSceneModel::LookRole).toMap();
    EXPECT_TRUE(a.value("rows").toList().front().toMap().value("bar").toMap().value("completed").toBool());
}

TEST_F(EvolutionTreePages, AnExercisePageOpensAboveTheTreeAndBackClosesOnlyTheTopPage)
{
    pages.openEvolutionTreeGraph(pullCategory(R"({"initialExercises": [{"id": "a", "name": "A", "mainAbility": "pull",
        "progressions": [{"id": "p1", "name": "P1"}]}]})"), schedule, applyInPlace());
    EvolutionTreeGraphPageViewModel *tree = top();
    tree->tapHeader(rowOf("a"));
    EXPECT_EQ(opened, std::vector<std::string>{"tutor a"});
    EXPECT_EQ(router.topRouteName(), "PresetRoute");
    ASSERT_EQ(pageCount(), 2);
    EXPECT_EQ(router.navigator()->stack()[1]->routeName().toStdString(), "EvolutionTreeGraphRoute");

    tree->back();
    EXPECT_EQ(pageCount(), 2) << "a page below the top one stays open";
    router.navigator()->pop();
    top()->back();
    EXPECT_EQ(pageCount(), 0);
}

TEST_F(EvolutionTreePages, TheGoalJourneyGraphOpensAsAPageOnACopyOfTheJourney)
{
    pages.openGoalJourneyGraph(GoalJourney::fromJson(Json::parse(R"({"name": "Handstand", "exercises": {}})")));
    EXPECT_EQ(router.topRouteName(), "GoalJourneyGraphRoute");
    auto *journey = qobject_cast<GoalJourneyGraphPageViewModel *>(router.topModel());
    ASSERT_NE(journey, nullptr);
    EXPECT_EQ(journey->title(), "Handstand");
}

TEST_F(EvolutionTreePages, AnEmptyCategorySaysSo)
{
    pages.openEvolutionTreeGraph(EvolutionCategory::fromJson(Json::parse(R"({"name": "Legs", "abilities": ["legs"]})")),
                                 schedule, {});
    EXPECT_TRUE(top()->isEmpty());
    EXPECT_EQ(top()->emptyText(), "No exercises found");
    EXPECT_EQ(top()->title(), "Exercise Journey");
}

} // namespace
} // namespace movara
