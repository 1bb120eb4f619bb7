#include "blocs/exercise-drag-list.state.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

ValuePtr<ExerciseRoutine> dragListPlain(const std::string &name, std::optional<int64_t> sets = std::nullopt)
{
    BaseExerciseRoutine exercise;
    exercise.id = "id-" + name;
    exercise.name = name;
    exercise.sets = sets;
    return exercise;
}

ValuePtr<ExerciseRoutine> dragListSuperset(const std::string &name, ExerciseRoutineList members, int64_t sets = 3)
{
    SupersetExerciseRoutine superset;
    superset.id = "id-" + name;
    superset.name = name;
    superset.sets = sets;
    superset.exercises = std::move(members);
    return superset;
}

ValuePtr<ExerciseRoutine> dragListAlternatives(const std::string &name, ExerciseRoutineList members)
{
    AlternativesExerciseRoutine group;
    group.id = "id-" + name;
    group.name = name;
    group.exercises = std::move(members);
    return group;
}

/// The tree as names, groups with their members in brackets: "A,S[s1,s2]".
std::string dragListShape(const ExerciseRoutineList &list)
{
    std::string out;
    for (const auto &item : list) {
        if (!out.empty())
            out += ",";
        out += item->name;
        if (auto *superset = item.as<SupersetExerciseRoutine>())
            out += "[" + dragListShape(superset->exercises) + "]";
        else if (auto *group = item.as<AlternativesExerciseRoutine>())
            out += "[" + dragListShape(group->exercises) + "]";
    }
    return out;
}

const char *const kDragListFixtureShape = "A,B,S[s1,s2],G[g1,g2,N[n1,n2]]";

/// Two plain exercises, a two-member superset and a three-member alternatives group whose last member is
/// a superset of its own, with a state over it whose services record what they were asked.
class ExerciseDragListFixture : public testing::Test {
protected:
    void SetUp() override
    {
        exercises = {dragListPlain("A", 4), dragListPlain("B"), dragListSuperset("S", {dragListPlain("s1"), dragListPlain("s2")}),
                     dragListAlternatives("G", {dragListPlain("g1"), dragListPlain("g2"),
                                                dragListSuperset("N", {dragListPlain("n1"), dragListPlain("n2")}, 2)})};
        routine = std::make_shared<Routine>(Routine::empty());
        routine->id = "routine-1";
    }

    ExerciseDragListState &make(ExerciseDragListState::Options options = {})
    {
        ExerciseDragListState::Services services;
        services.onBeforeEdit = gate ? std::function<QFuture<bool>()>([this] { return QtFuture::makeReadyFuture(*gate); })
                                     : std::function<QFuture<bool>()>();
        services.onAfterEdit = [this] { ++afterEdits; };
        services.openExercisePage = [this](const DragListEditorRequest &request) {
            requests.push_back(request);
            std::optional<DragListExercise> answer = editorAnswer;
            if (answer && !answer->plan)
                answer = request.exercise;
            return QtFuture::makeReadyFuture(answer);
        };
        services.confirm = [this](const QString &title, const QString &text) {
            questions.push_back({title, text});
            return QtFuture::makeReadyFuture(confirmAnswer);
        };
        services.showSnackBar = [this](const QString &message) { snackBars.push_back(message.toStdString()); };
        services.getRoutineSync = [this](const std::string &id) {
            const auto found = cache.find(id);
            return found == cache.end() ? nullptr : found->second;
        };
        services.addRoutineLocally = [this](std::shared_ptr<Routine> cached) { cache[cached->id] = cached; };
        state = std::make_unique<ExerciseDragListState>(exercises, routine, options, services);
        changes = std::make_unique<QSignalSpy>(state.get(), &ExerciseDragListState::changed);
        return *state;
    }

    /// A drag of this list's own item at the path.
    DraggedExercise ownItem(const ExerciseIndexPath &path) const
    {
        return {state->exerciseAt(path), nullptr, path, routine->id};
    }

    ExerciseRoutineList exercises;
    std::shared_ptr<Routine> routine;
    std::optional<bool> gate;
    /// Set with an empty plan: the editor saves what it was given.
    std::optional<DragListExercise> editorAnswer;
    bool confirmAnswer = true;
    int afterEdits = 0;
    std::vector<DragListEditorRequest> requests;
    std::vector<ExerciseDragListState::DeleteQuestion> questions;
    std::vector<std::string> snackBars;
    std::map<std::string, std::shared_ptr<Routine>> cache;
    std::unique_ptr<ExerciseDragListState> state;
    std::unique_ptr<QSignalSpy> changes;
};

struct DragListPathCase {
    const char *tag;
    ExerciseIndexPath path;
    /// The name of the group holding the resolved list; empty for the top-level list.
    const char *listOwner;
    /// The parent's name; empty for none.
    const char *parent;
};

class ExerciseDragListPaths : public ExerciseDragListFixture, public testing::WithParamInterface<DragListPathCase> {};

TEST_P(ExerciseDragListPaths, ResolveToTheListHoldingThePlace)
{
    make();
    const DragListPathCase &c = GetParam();
    const ExerciseRoutineList *list = state->getPlanList(c.path);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(state->getLogList(c.path), nullptr);
    std::string owner;
    if (list != &exercises) {
        for (const ExerciseRoutine *candidate : {exercises[2].get(), exercises[3].get(), exercises[3].as<AlternativesExerciseRoutine>()->exercises[2].get()}) {
            if (const auto *superset = dynamic_cast<const SupersetExerciseRoutine *>(candidate); superset && &superset->exercises == list)
                owner = superset->name;
            if (const auto *group = dynamic_cast<const AlternativesExerciseRoutine *>(candidate); group && &group->exercises == list)
                owner = group->name;
        }
    }
    EXPECT_EQ(owner, c.listOwner);
    const Exercise *parent = state->getParentExercise(c.path);
    EXPECT_EQ(parent ? parent->name : std::string(), c.parent);
}

INSTANTIATE_TEST_SUITE_P(, ExerciseDragListPaths,
                         testing::Values(DragListPathCase{"top", {1}, "", ""}, DragListPathCase{"superset", {2, 1}, "S", "S"},
                                         DragListPathCase{"alternatives", {3, 0}, "G", "G"},
                                         DragListPathCase{"nested", {3, 2, 1}, "N", "N"},
                                         // A plain exercise has no members: its path stays in the top-level list.
                                         DragListPathCase{"plainFirst", {0, 5}, "", "A"},
                                         DragListPathCase{"insertPastEnd", {2, 9}, "S", "S"}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ExerciseDragListFixture, APathOutsideTheListFails)
{
    make();
    EXPECT_THROW((void)state->getPlanList({7, 0}), std::out_of_range);
}

struct DragListMoveCase {
    const char *tag;
    ExerciseIndexPath source;
    ExerciseIndexPath target;
    const char *shape;
    /// A refused move shows this snack bar, asks no gate and notifies nothing.
    const char *snackBar;
    /// What the views hear moved within one list ("list: from>to", the list by its first place), or "".
    const char *siblingMove;
};

std::string dragListSiblingMoveText(const std::optional<ExerciseDragListState::SiblingMove> &move)
{
    if (!move)
        return {};
    std::string list;
    for (int index : move->firstOfList)
        list += (list.empty() ? "" : ".") + std::to_string(index);
    return list + ": " + std::to_string(move->from) + ">" + std::to_string(move->to);
}

class ExerciseDragListMoves : public ExerciseDragListFixture, public testing::WithParamInterface<DragListMoveCase> {};

TEST_P(ExerciseDragListMoves, ReorderLandsWhereTheGapWas)
{
    const DragListMoveCase &c = GetParam();
    make();
    std::vector<std::string> heard;
    QObject::connect(state.get(), &ExerciseDragListState::changed, state.get(),
                     [this, &heard] { heard.push_back(dragListSiblingMoveText(state->siblingMove())); });
    settled(state->dropOnGap(ownItem(c.source), c.target));
    EXPECT_EQ(dragListShape(exercises), c.shape);
    const bool refused = *c.snackBar != '\0';
    EXPECT_EQ(heard, refused ? std::vector<std::string>{} : std::vector<std::string>{c.siblingMove});
    EXPECT_EQ(dragListSiblingMoveText(state->siblingMove()), "") << "only while the views hear of the move";
    EXPECT_EQ(snackBars, refused ? std::vector<std::string>{c.snackBar} : std::vector<std::string>{});
    EXPECT_EQ(changes->count(), refused ? 0 : 1);
    EXPECT_EQ(afterEdits, refused ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseDragListMoves,
    testing::Values(
        DragListMoveCase{"downLandsAtTargetMinusOne", {0}, {2}, "B,A,S[s1,s2],G[g1,g2,N[n1,n2]]", "", "0: 0>1"},
        DragListMoveCase{"upLandsAtTarget", {3}, {0}, "G[g1,g2,N[n1,n2]],A,B,S[s1,s2]", "", "0: 3>0"},
        DragListMoveCase{"gapRightAfterItselfKeepsOrder", {1}, {2}, kDragListFixtureShape, "", "0: 1>1"},
        DragListMoveCase{"withinASuperset", {2, 0}, {2, 2}, "A,B,S[s2,s1],G[g1,g2,N[n1,n2]]", "", "2.0: 0>1"},
        DragListMoveCase{"withinANestedGroup", {3, 2, 1}, {3, 2, 0}, "A,B,S[s1,s2],G[g1,g2,N[n2,n1]]", "", "3.2.0: 1>0"},
        DragListMoveCase{"pastTheEndOfItsOwnList", {0}, {9}, "B,S[s1,s2],G[g1,g2,N[n1,n2]],A", "", "0: 0>3"},
        DragListMoveCase{"outOfTwoMemberSupersetDissolvesIt", {2, 0}, {0}, "s1,A,B,s2,G[g1,g2,N[n1,n2]]", "", ""},
        DragListMoveCase{"plainIntoSuperset", {0}, {2, 1}, "B,S[s1,A,s2],G[g1,g2,N[n1,n2]]", "", ""},
        DragListMoveCase{"insertionPastTheEndAppends", {1}, {2, 9}, "A,S[s1,s2,B],G[g1,g2,N[n1,n2]]", "", ""},
        DragListMoveCase{"alternativesIntoSuperset", {3}, {2, 1}, "A,B,S[s1,G[g1,g2,N[n1,n2]],s2]", "", ""},
        DragListMoveCase{"supersetIntoAlternatives", {2}, {3, 0}, "A,B,G[S[s1,s2],g1,g2,N[n1,n2]]", "", ""},
        DragListMoveCase{"supersetIntoSupersetRefused", {2}, {3, 2, 1}, kDragListFixtureShape,
                         "Cannot move superset exercise into another superset exercise", ""}),
    [](const auto &info) { return std::string(info.param.tag); });

// A receiver that edits a record while it hears of a move tells the views of an edit, not of a move: they
// must compare the records again.
TEST_F(ExerciseDragListFixture, AReceiversOwnNotificationInsideAMoveTellsNoMove)
{
    make();
    std::vector<std::string> heard;
    QObject::connect(state.get(), &ExerciseDragListState::changed, state.get(), [this, &heard] {
        heard.push_back(dragListSiblingMoveText(state->siblingMove()));
        if (heard.size() == 1)
            state->notifyListeners();
    });
    // A receiver after it hears the edit first, then still the move.
    std::vector<std::string> heardLater;
    QObject::connect(state.get(), &ExerciseDragListState::changed, state.get(),
                     [this, &heardLater] { heardLater.push_back(dragListSiblingMoveText(state->siblingMove())); });
    settled(state->dropOnGap(ownItem({0}), {2}));
    EXPECT_EQ(heard, (std::vector<std::string>{"0: 0>1", ""}));
    EXPECT_EQ(heardLater, (std::vector<std::string>{"", "0: 0>1"}));
}

TEST_F(ExerciseDragListFixture, AGroupDroppedIntoItselfChangesNothingAndDoesNotNotify)
{
    make();
    settled(state->reorderExercise(ownItem({3}), {3, 1}));
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_EQ(changes->count(), 0);
}

struct DragListDeleteCase {
    const char *tag;
    ExerciseIndexPath path;
    const char *title;
    const char *text;
    const char *shape;
};

class ExerciseDragListDeletes : public ExerciseDragListFixture, public testing::WithParamInterface<DragListDeleteCase> {};

TEST_P(ExerciseDragListDeletes, AskWithTheWordingOfTheCaseThenDelete)
{
    const DragListDeleteCase &c = GetParam();
    make();
    settled(state->onDelete(c.path));
    drainEvents();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title.toStdString(), c.title);
    EXPECT_EQ(questions[0].text.toStdString(), c.text);
    EXPECT_EQ(dragListShape(exercises), c.shape);
    EXPECT_EQ(changes->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseDragListDeletes,
    testing::Values(
        DragListDeleteCase{"topLevel", {0}, "Delete Exercise?", "", "B,S[s1,s2],G[g1,g2,N[n1,n2]]"},
        DragListDeleteCase{"groupOfThree", {3, 0}, "Delete Exercise?", "", "A,B,S[s1,s2],G[g2,N[n1,n2]]"},
        DragListDeleteCase{"supersetOfTwo", {2, 1}, "Delete Exercise and dissolve Superset?",
                           "A Superset must have at least 2 exercises, when deleting this exercise the superset will be dissolved.",
                           "A,B,s1,G[g1,g2,N[n1,n2]]"},
        DragListDeleteCase{"nestedSupersetOfTwo", {3, 2, 0}, "Delete Exercise and dissolve Superset?",
                           "A Superset must have at least 2 exercises, when deleting this exercise the superset will be dissolved.",
                           "A,B,S[s1,s2],G[g1,g2,n2]"}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ExerciseDragListFixture, DeletingInAGroupOfTwoAlternativesUsesTheAlternativeWording)
{
    exercises = {dragListAlternatives("G", {dragListPlain("g1"), dragListPlain("g2")})};
    make();
    EXPECT_EQ(state->deleteQuestion({0, 0}),
              (ExerciseDragListState::DeleteQuestion{
                  "Delete Exercise and dissolve Alternative Exercise?",
                  "An Alternative Exercise must have at least 2 exercises, when deleting this exercise the alternative will be dissolved."}));
}

TEST_F(ExerciseDragListFixture, DeletingTheLastMemberOfAGroupRemovesTheGroup)
{
    exercises = {dragListPlain("A"), dragListSuperset("S", {dragListPlain("only")})};
    make();
    settled(state->deleteAt({1, 0}));
    EXPECT_EQ(dragListShape(exercises), "A");
}

TEST_F(ExerciseDragListFixture, ACancelledDeleteChangesNothing)
{
    confirmAnswer = false;
    make();
    settled(state->onDelete({0}));
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(ExerciseDragListFixture, AMergeMakesAnExpandedSupersetOfTargetThenDragged)
{
    editorAnswer = DragListExercise{};
    make();
    settled(state->dropOnCard(ownItem({0}), {1}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].page, DragListEditorRequest::Page::superset);
    EXPECT_EQ(dragListShape(exercises), "[B,A],S[s1,s2],G[g1,g2,N[n1,n2]]");
    EXPECT_TRUE(state->isExpanded({0}));
    EXPECT_EQ(afterEdits, 1);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(ExerciseDragListFixture, ACancelledMergeStillNotifies)
{
    make();
    settled(state->dropOnCard(ownItem({0}), {1}));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(afterEdits, 0);
}

struct DragListMergeTargetCase {
    const char *tag;
    ExerciseIndexPath dragged;
    ExerciseIndexPath target;
    bool offered;
};

class ExerciseDragListMergeTargets : public ExerciseDragListFixture,
                                     public testing::WithParamInterface<DragListMergeTargetCase> {};

TEST_P(ExerciseDragListMergeTargets, OnlyPlainOverTopLevelPlainOffersAMerge)
{
    make();
    EXPECT_EQ(state->isMergeTarget(ownItem(GetParam().dragged), GetParam().target), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(, ExerciseDragListMergeTargets,
                         testing::Values(DragListMergeTargetCase{"plainOverPlain", {0}, {1}, true},
                                         DragListMergeTargetCase{"memberOverPlain", {2, 0}, {1}, true},
                                         DragListMergeTargetCase{"plainOverMember", {0}, {2, 0}, false},
                                         DragListMergeTargetCase{"groupOverPlain", {2}, {0}, false},
                                         DragListMergeTargetCase{"plainOverGroup", {0}, {2}, false}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ExerciseDragListFixture, WithMergingOffADropOnACardDoesNothing)
{
    editorAnswer = DragListExercise{};
    make({.allowMergeSuperset = false});
    settled(state->dropOnCard(ownItem({0}), {1}));
    settled(state->mergeToSuperset({1}, ownItem({0})));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_EQ(changes->count(), 0);
}

/// Every changing operation under a gate that answers false.
struct DragListGateCase {
    const char *tag;
    std::function<QFuture<void>(ExerciseDragListFixture &, ExerciseDragListState &)> run;
};

class ExerciseDragListGate : public ExerciseDragListFixture, public testing::WithParamInterface<DragListGateCase> {
public:
    DraggedExercise item(const ExerciseIndexPath &path) const { return ownItem(path); }
};

TEST_P(ExerciseDragListGate, ARefusingGateChangesNothing)
{
    gate = false;
    editorAnswer = DragListExercise{};
    make();
    settled(GetParam().run(*this, *state));
    drainEvents();
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(afterEdits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseDragListGate,
    testing::Values(
        DragListGateCase{"move", [](auto &f, auto &s) { return s.reorderExercise(static_cast<ExerciseDragListGate &>(f).item({0}), {3}); }},
        DragListGateCase{"merge", [](auto &f, auto &s) { return s.mergeToSuperset({1}, static_cast<ExerciseDragListGate &>(f).item({0})); }},
        DragListGateCase{"delete", [](auto &, auto &s) { return s.deleteAt({2, 0}); }},
        DragListGateCase{"edit", [](auto &, auto &s) { return s.editExercise({0}); }},
        DragListGateCase{"addCopy", [](auto &, auto &s) { return s.addExercise(DragListExercise{dragListPlain("T"), {}}); }},
        DragListGateCase{"addPreset", [](auto &, auto &s) { return s.addPreset(nullptr, ExerciseIndexPath{0}); }}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ExerciseDragListFixture, AnAllowingGateLetsTheEditThrough)
{
    gate = true;
    make();
    settled(state->reorderExercise(ownItem({0}), {2}));
    EXPECT_EQ(dragListShape(exercises), "B,A,S[s1,s2],G[g1,g2,N[n1,n2]]");
}

struct DragListSetCountCase {
    const char *tag;
    bool circuit;
    std::optional<int64_t> override;
    ExerciseIndexPath path;
    std::optional<int64_t> expected;
    bool inSuperset;
};

class ExerciseDragListSetCounts : public ExerciseDragListFixture, public testing::WithParamInterface<DragListSetCountCase> {};

TEST_P(ExerciseDragListSetCounts, OverrideThenSupersetThenCircuitRounds)
{
    const DragListSetCountCase &c = GetParam();
    routine->rounds = 5;
    routine->workoutType = c.circuit ? WorkoutType::CIRCUIT : WorkoutType::SETS_AND_REPS;
    make({.setCountOverride = c.override});
    EXPECT_EQ(state->setCountFor(c.path), c.expected);
    settled(state->editExercise(c.path));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].page, DragListEditorRequest::Page::baseExercise);
    EXPECT_EQ(requests[0].setCount, c.expected);
    EXPECT_EQ(requests[0].isCircuit, c.circuit);
    EXPECT_EQ(requests[0].isInSuperset, c.inSuperset);
}

INSTANTIATE_TEST_SUITE_P(,
                         ExerciseDragListSetCounts,
                         testing::Values(DragListSetCountCase{"plainList", false, std::nullopt, {0}, std::nullopt, false},
                                         DragListSetCountCase{"circuitRounds", true, std::nullopt, {0}, 5, false},
                                         DragListSetCountCase{"supersetOverRounds", true, std::nullopt, {2, 0}, 3, true},
                                         DragListSetCountCase{"alternativesKeepRounds", true, std::nullopt, {3, 0}, 5, false},
                                         DragListSetCountCase{"overrideOverAll", true, 7, {2, 0}, 7, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ExerciseDragListFixture, EditingPutsTheSavedExerciseInItsPlace)
{
    editorAnswer = DragListExercise{dragListPlain("A2"), {}};
    make();
    settled(state->editExercise({2, 1}));
    EXPECT_EQ(dragListShape(exercises), "A,B,S[s1,A2],G[g1,g2,N[n1,n2]]");
    EXPECT_EQ(afterEdits, 1);
}

TEST_F(ExerciseDragListFixture, AnAlternativesGroupOpensItsEditorWithTheListsSupersetChoice)
{
    make({.isSupersetMember = true, .allowSupersetInAlternatives = true});
    settled(state->editExercise({3}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].page, DragListEditorRequest::Page::alternatives);
    EXPECT_TRUE(requests[0].allowSupersets);
}

TEST_F(ExerciseDragListFixture, APresetDropOpensTheEditorAndInsertsAtTheGap)
{
    editorAnswer = DragListExercise{dragListPlain("P"), {}};
    make();
    DraggedExercise dragged;
    dragged.preset = std::make_shared<ExercisePreset>();
    settled(state->dropOnGap(dragged, {2, 1}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].page, DragListEditorRequest::Page::baseExercise);
    EXPECT_EQ(dragListShape(exercises), "A,B,S[s1,P,s2],G[g1,g2,N[n1,n2]]");
}

TEST_F(ExerciseDragListFixture, ACancelledNewExerciseAddsNothingAndDoesNotNotify)
{
    make();
    settled(state->addPreset(nullptr));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(dragListShape(exercises), kDragListFixtureShape);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(ExerciseDragListFixture, AnExerciseFromAnotherRoutineIsCopiedAndLeavesItsRoutine)
{
    auto other = std::make_shared<Routine>(Routine::empty());
    other->id = "routine-2";
    other->storedExercises = ExerciseRoutineList{dragListPlain("X"), dragListPlain("Y")};
    cache[other->id] = other;
    make();
    DraggedExercise dragged{DragListExercise{dragListPlain("X"), {}}, nullptr, ExerciseIndexPath{0}, std::string("routine-2")};
    settled(state->dropOnGap(dragged, {1}));
    drainEvents();
    EXPECT_EQ(dragListShape(exercises), "A,X,B,S[s1,s2],G[g1,g2,N[n1,n2]]");
    EXPECT_NE(exercises[1]->id, "id-X");
    EXPECT_EQ(exercises[1]->exerciseTemplateId, std::optional<std::string>("id-X"));
    EXPECT_EQ(dragListShape(*cache["routine-2"]->storedExercises), "Y");
    ASSERT_TRUE(cache.count("routine-1"));
    EXPECT_EQ(cache["routine-1"]->storedExercises->size(), 5u);
}

TEST_F(ExerciseDragListFixture, ATemplateDropAddsACopyWithANewId)
{
    make();
    DraggedExercise dragged{DragListExercise{dragListSuperset("T", {dragListPlain("t1"), dragListPlain("t2")}), {}}, nullptr,
                            std::nullopt, std::nullopt};
    settled(state->dropOnGap(dragged, {9}));
    ASSERT_EQ(exercises.size(), 5u);
    EXPECT_EQ(dragListShape(exercises), "A,B,S[s1,s2],G[g1,g2,N[n1,n2]],T[t1,t2]");
    EXPECT_NE(exercises[4]->id, "id-T");
    EXPECT_TRUE(cache.empty());
}

TEST_F(ExerciseDragListFixture, TheWidthDecidesCompactRows)
{
    make();
    state->setListWidth(279.9);
    EXPECT_TRUE(state->isCompact());
    state->setListWidth(280);
    EXPECT_FALSE(state->isCompact());
}

} // namespace
