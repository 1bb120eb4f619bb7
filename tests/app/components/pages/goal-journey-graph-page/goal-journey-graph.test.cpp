#include "components/pages/goal-journey-graph-page/goal-journey-graph-page.view-model.h"
#include "components/pages/goal-journey-graph-page/goal-journey-graph.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movara {
namespace {

GoalJourney journeyOf(const char *json)
{
    return GoalJourney::fromJson(Json::parse(json));
}

std::vector<std::string> journeyEdges(const LayeredGraph &graph)
{
    std::vector<std::string> edges;
    for (const GraphEdge &e : graph.edges())
        edges.push_back(e.source + " > " + e.destination);
    return edges;
}

std::vector<std::string> journeyIds(const std::vector<GoalJourneyItem> &items)
{
    std::vector<std::string> ids;
    for (const auto &item : items)
        ids.push_back(item.id.value_or("?"));
    return ids;
}

/// abc has five progressions of which only p2 leads on, to X; Y leads to abc.
constexpr const char *kBranching = R"({"name": "Muscle-up", "exercises": {
    "Y": {"id": "Y", "type": "BASE_EXERCISE", "name": "Rows", "to": ["abc"]},
    "abc": {"id": "abc", "type": "BASE_EXERCISE", "name": "Pull-up", "to": ["X"], "progressions": [
        {"id": "p0", "to": []}, {"id": "p1"}, {"id": "p2", "to": ["X"]}, {"id": "p3"}, {"id": "p4"}]},
    "X": {"id": "X", "type": "BASE_EXERCISE", "name": "Muscle-up"}}})";

TEST(GoalJourneyGraphBuild, ItemsWithoutProgressionsStartWhereNothingPointsAndFollowTheirTargets)
{
    const auto built = buildGoalJourneyGraph(journeyOf(R"({"exercises": {
        "a": {"id": "a", "to": ["b"]}, "b": {"id": "b", "to": ["c", "d"]}, "c": {"id": "c"}, "e": {"id": "e"}}})"));
    EXPECT_EQ(journeyEdges(built.graph), (std::vector<std::string>{"START > a", "START > e", "a > b", "b > c", "b > d"}));
}

TEST(GoalJourneyGraphBuild, AnItemIsSplitAtItsBranchingProgressionAndReferencesFollowTheFirstSegment)
{
    const auto built = buildGoalJourneyGraph(journeyOf(kBranching));
    EXPECT_EQ(journeyIds(built.items), (std::vector<std::string>{"Y", "abc*0-2", "abc*3-4", "X"}));
    const GoalJourneyItem &first = built.items[1];
    ASSERT_EQ(first.progressions->size(), 3u);
    EXPECT_EQ(first.progressions->back().to, (std::vector<std::string>{"X", "abc*3-4"}));
    ASSERT_EQ(built.items[2].progressions->size(), 2u);
    EXPECT_EQ(built.items[2].progressions->front().id, "p3");
    EXPECT_EQ(built.items[0].to, std::vector<std::string>{"abc*0-2"});
    EXPECT_EQ(journeyEdges(built.graph), (std::vector<std::string>{"START > Y", "Y > abc*0-2", "abc*0-2 > X", "abc*0-2 > abc*3-4"}));
}

TEST(GoalJourneyGraphBuild, AnItemWhoseProgressionsLeadNowhereStaysOneNode)
{
    const auto built = buildGoalJourneyGraph(journeyOf(R"({"exercises": {
        "h": {"id": "h", "progressions": [{"id": "h1"}, {"id": "h2", "to": []}, {"id": "h3"}]}}})"));
    EXPECT_EQ(journeyIds(built.items), std::vector<std::string>{"h"});
    EXPECT_EQ(built.items[0].progressions->size(), 3u);
    EXPECT_EQ(journeyEdges(built.graph), std::vector<std::string>{"START > h"});
}

TEST(GoalJourneyGraphBuild, TheCallersJourneyIsLeftAsItWas)
{
    const GoalJourney original = journeyOf(kBranching);
    const Json before = original.toJson();
    const auto built = buildGoalJourneyGraph(original);
    EXPECT_EQ(original.toJson(), before);
    EXPECT_NE(built.items[0].to, (*original.exercises)[0].second.to);
}

TEST(GoalJourneyGraphBuild, FocusesTheCurrentItemsNode)
{
    GoalJourney current = journeyOf(kBranching);
    current.currentExerciseIds = std::vector<std::string>{"X"};
    const auto built = buildGoalJourneyGraph(current);
    EXPECT_EQ(goalJourneyFocusNode(current, built.graph), built.graph.indexOf("X"));
    // A progression is looked for as "parent#id", which no node of this journey is.
    GoalJourney progression = journeyOf(kBranching);
    progression.currentExerciseIds = std::vector<std::string>{"abc"};
    (*progression.exercises)[1].second.progressions->at(1).parentPresetId = "abc";
    EXPECT_EQ(goalJourneyFocusNode(progression, buildGoalJourneyGraph(progression).graph), -1);
    EXPECT_EQ(goalJourneyFocusNode(journeyOf("{}"), LayeredGraph()), -1);
}

TEST(GoalJourneyGraphPage, NamesItsNodesAndCentresTheFocusedOne)
{
    test::EnglishRecordTexts texts;
    GoalJourney current = journeyOf(kBranching);
    current.currentExerciseIds = std::vector<std::string>{"X"};
    std::vector<std::string> opened;
    GoalJourneyGraphPageViewModel page(current, {[&](const GoalJourneyItem &item) { opened.push_back(*item.id); }});
    EXPECT_EQ(page.title(), "Muscle-up");
    GraphSceneModel &scene = *page.scene();
    const auto kindOf = [&](const char *id) {
        return scene.data(scene.index(scene.rowOf(id)), GraphSceneModel::KindRole).toString();
    };
    EXPECT_EQ(kindOf("START"), "start");
    EXPECT_EQ(kindOf("X"), "item");
    EXPECT_EQ(kindOf("abc*3-4"), "progressions");
    EXPECT_TRUE(scene.data(scene.index(scene.rowOf("X")), GraphSceneModel::LookRole).toMap().value("current").toBool());

    ASSERT_EQ(page.focusRow(), scene.rowOf("X"));
    const NodePlacement &box = scene.layout().nodes[static_cast<size_t>(page.focusRow())];
    const QPointF offset = page.focusOffset(800, 600);
    EXPECT_DOUBLE_EQ(offset.x(), box.x - 400 + box.width / 2);
    EXPECT_DOUBLE_EQ(offset.y(), box.y - 300 + box.height);

    page.tapNode(scene.rowOf("X"));
    page.tapRow(scene.rowOf("abc*3-4"), 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"X", "p4"}));
    EXPECT_EQ(GoalJourneyGraphPageViewModel(journeyOf("{}"), {}).title(), "Journey");
}

} // namespace
} // namespace movara
