#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "support/event-loop.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

ValuePtr<ExerciseRoutine> libraryDropPlain(const std::string &name)
{
    BaseExerciseRoutine exercise;
    exercise.id = "id-" + name;
    exercise.name = name;
    return exercise;
}

std::string libraryDropNames(const ExerciseRoutineList &list)
{
    std::string out;
    for (const auto &item : list)
        out += (out.empty() ? "" : ",") + item->name;
    return out;
}

enum class Payload { templateRow, presetRow, foreign };
// `row`: let go over that row (-1: off the rows) of the list's one drop target.
enum class Target { gap, card, end, row };

struct LibraryDropCase {
    const char *tag;
    Payload payload;
    Target target;
    int row;
    const char *expected;
};

QVariant libraryDropPayload(Payload payload)
{
    switch (payload) {
    case Payload::templateRow:
        return QVariant::fromValue(coaching::DraggedExercise::ofExercise(libraryDropPlain("Template")));
    case Payload::presetRow: {
        ExercisePreset preset;
        preset.id = "preset-1";
        preset.name = "Preset";
        return QVariant::fromValue(coaching::DraggedExercise::ofPreset(preset));
    }
    case Payload::foreign:
        return QVariant(42);
    }
    return {};
}

class LibraryDrop : public testing::TestWithParam<LibraryDropCase> {};

// Rows of "A,B": 0 gap, 1 A, 2 gap, 3 B, 4 closing gap.
TEST_P(LibraryDrop, ALibraryRowLandsWhereItIsLetGo)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B")};
    int editorsOpened = 0;
    ExerciseDragListState::Services services;
    services.applyPreset = [](DragListExercise blank, std::shared_ptr<const ExercisePreset> preset) {
        blank.plan->name = preset->name;
        return QtFuture::makeReadyFuture(blank);
    };
    // A new exercise from a preset goes through its editor, which saves it as it is.
    services.openExercisePage = [&editorsOpened](const DragListEditorRequest &request) {
        ++editorsOpened;
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>(request.exercise));
    };
    ExerciseDragListState state(exercises, nullptr, {}, services);
    EditExerciseDragListModel model(&state, false, true);
    ASSERT_EQ(model.rowCount(), 5);

    const QVariant payload = libraryDropPayload(GetParam().payload);
    switch (GetParam().target) {
    case Target::gap:
        model.dropOnGap(GetParam().row, payload);
        break;
    case Target::card:
        model.dropOnCard(GetParam().row, payload);
        break;
    case Target::end:
        model.dropAtEnd(payload);
        break;
    case Target::row:
        model.dropOnRow(GetParam().row, payload);
        break;
    }
    drainEvents();
    EXPECT_EQ(libraryDropNames(exercises), GetParam().expected);
    EXPECT_EQ(editorsOpened, GetParam().payload == Payload::presetRow ? 1 : 0);
    for (const auto &item : exercises) {
        // A template joins as a copy of its own.
        EXPECT_NE(item->id, "id-Template");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LibraryDrop,
    testing::Values(LibraryDropCase{"templateIntoTheMiddleGap", Payload::templateRow, Target::gap, 2, "A,Template,B"},
                    LibraryDropCase{"templateOntoACardLandsInFrontOfIt", Payload::templateRow, Target::card, 3, "A,Template,B"},
                    LibraryDropCase{"presetIntoTheClosingGap", Payload::presetRow, Target::gap, 4, "A,B,Preset"},
                    LibraryDropCase{"presetOntoTheFirstCard", Payload::presetRow, Target::card, 1, "Preset,A,B"},
                    LibraryDropCase{"templateOffTheRowsIsAppended", Payload::templateRow, Target::end, 0, "A,B,Template"},
                    LibraryDropCase{"aCardRowIsNoGap", Payload::templateRow, Target::gap, 1, "A,B"},
                    LibraryDropCase{"aForeignPayloadChangesNothing", Payload::foreign, Target::gap, 2, "A,B"},
                    LibraryDropCase{"overTheMiddleGapRow", Payload::templateRow, Target::row, 2, "A,Template,B"},
                    LibraryDropCase{"overACardRowInFrontOfIt", Payload::presetRow, Target::row, 3, "A,Preset,B"},
                    LibraryDropCase{"offTheRowsAppended", Payload::templateRow, Target::row, -1, "A,B,Template"},
                    LibraryDropCase{"pastTheLastRowAppended", Payload::templateRow, Target::row, 5, "A,B,Template"}),
    [](const auto &info) { return std::string(info.param.tag); });

// Rows of "A,B,C": 0 gap, 1 A, 2 gap, 3 B, 4 gap, 5 C, 6 closing gap. While A is dragged, A and the gap in
// front of it are collapsed.
TEST(DragListHover, TheRowUnderADragIsWhatItWouldLandOn)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B"), libraryDropPlain("C")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    int hoverChanges = 0;
    QObject::connect(&model, &EditExerciseDragListModel::hoverChanged, [&hoverChanges] { ++hoverChanges; });
    model.startDrag(1);

    struct Step {
        int row;
        bool mergeHint;
        int hoveredGap;
    };
    const Step steps[] = {
        {5, true, -1},  // a plain card would merge
        {4, false, 4},  // a gap takes the drop, and the card no longer offers the merge
        {4, false, 4},  // the same row again changes nothing
        {3, true, -1},  // from the gap straight onto the next card
        {0, false, -1}, // the collapsed gap in front of the dragged item is no target
        {1, false, -1}, // nor is the dragged item itself
        {2, false, 2},
        {-1, false, -1}, // off the list
    };
    for (const Step &step : steps) {
        model.hoverRow(step.row);
        EXPECT_EQ(model.mergeHint(), step.mergeHint) << "over row " << step.row;
        EXPECT_EQ(model.hoveredGap(), step.hoveredGap) << "over row " << step.row;
    }
    EXPECT_EQ(hoverChanges, 4);

    model.hoverRow(4);
    model.dropOnRow(4);
    EXPECT_EQ(model.hoveredGap(), -1) << "a drop ends the hover";
    model.endDrag();
    drainEvents();
    EXPECT_EQ(libraryDropNames(exercises), "B,A,C");
}

TEST(LibraryDropOnEmptyList, TakesTheDroppedTemplate)
{
    ExerciseRoutineList exercises;
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    ASSERT_EQ(model.rowCount(), 0);
    model.dropAtEnd(libraryDropPayload(Payload::templateRow));
    drainEvents();
    EXPECT_EQ(libraryDropNames(exercises), "Template");
    EXPECT_EQ(model.rowCount(), 3);
}

} // namespace

namespace {

/// Every row as the view reads it, one line per row.
std::string dragListRowsText(const EditExerciseDragListModel &model)
{
    using Role = EditExerciseDragListModel::Role;
    std::string out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        const auto handle = model.data(at, Role::ExerciseRole).value<ExerciseHandle>();
        out += model.data(at, Role::RowKindRole).toString().toStdString() + " " +
               model.data(at, Role::PathTextRole).toString().toStdString() + " " +
               model.data(at, Role::NameRole).toString().toStdString() + " level=" +
               std::to_string(model.data(at, Role::LevelRole).toInt()) + " gap=" +
               std::to_string(model.data(at, Role::GapHeightRole).toInt()) +
               (model.data(at, Role::ExpandedRole).toBool() ? " open" : "") + " sets=" +
               model.data(at, Role::SetCountOverwriteRole).toString().toStdString() + " card=" +
               (handle.plan() ? handle.plan()->name : std::string("-")) + "\n";
    }
    return out;
}

ValuePtr<ExerciseRoutine> dragListRowsSuperset(const std::string &name, std::vector<std::string> members)
{
    SupersetExerciseRoutine superset;
    superset.id = "id-" + name;
    superset.name = name;
    superset.sets = 4;
    for (const auto &member : members)
        superset.exercises.push_back(libraryDropPlain(member));
    return superset;
}

} // namespace

// The view keeps the delegates of rows that stay: after each edit the rows follow the list by moves,
// insertions and removals alone, read the same as rows laid out afresh, and an untouched card keeps the
// copy it shows.
TEST(DragListRows, FollowEveryEditWithoutAReset)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B"), dragListRowsSuperset("S", {"C", "D"}),
                                  libraryDropPlain("E")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    state.toggleExpanded({2});
    EditExerciseDragListModel model(&state, false, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    const auto rowOf = [&model](const std::string &name) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), EditExerciseDragListModel::NameRole).toString().toStdString() == name &&
                model.data(model.index(row), EditExerciseDragListModel::RowKindRole).toString() != "gap")
                return row;
        }
        return -1;
    };
    const auto moved = [&state](ExerciseIndexPath from, ExerciseIndexPath to) {
        (void)state.reorderExercise(DraggedExercise{state.exerciseAt(from), nullptr, from, std::nullopt}, to);
    };

    struct Step {
        const char *what;
        std::function<void()> edit;
    };
    const std::vector<Step> steps{
        {"A below the superset", [&] { moved({0}, {3}); }},
        {"E to the top", [&] { moved({3}, {0}); }},
        {"C out of the superset, which dissolves", [&] { moved({2, 0}, {0}); }},
        {"a template at the end", [&] { (void)state.addExercise(DragListExercise{libraryDropPlain("T"), {}}); }},
        {"B deleted", [&] { (void)state.onDelete({2}); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const int bRow = rowOf("B");
        const QPersistentModelIndex bIndex = bRow >= 0 ? QPersistentModelIndex(model.index(bRow)) : QPersistentModelIndex();
        const auto bCard = bRow >= 0 ? model.data(model.index(bRow), EditExerciseDragListModel::ExerciseRole).value<ExerciseHandle>()
                                     : ExerciseHandle();
        step.edit();
        drainEvents();
        EditExerciseDragListModel fresh(&state, false, true);
        EXPECT_EQ(dragListRowsText(model), dragListRowsText(fresh));
        EXPECT_EQ(resets, 0);
        if (bRow >= 0 && rowOf("B") >= 0) {
            EXPECT_EQ(bIndex.row(), rowOf("B"));
            EXPECT_TRUE(model.data(bIndex, EditExerciseDragListModel::ExerciseRole).value<ExerciseHandle>() == bCard);
        }
    }
    EXPECT_EQ(libraryDropNames(exercises), "C,E,D,A,T");
}

// A moved exercise's rows move together, straight to their places: the view moves what the user moved.
TEST(DragListRows, AMoveMovesOnlyTheMovedRows)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B"), libraryDropPlain("C"),
                                  libraryDropPlain("D"), libraryDropPlain("E")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int moves = 0;
    int movedRows = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                     [&moves, &movedRows](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                         ++moves;
                         movedRows += last - first + 1;
                         // The card and its gap, from the top to below C: in front of the gap of D.
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(to, 6);
                     });
    (void)state.reorderExercise(DraggedExercise{state.exerciseAt({0}), nullptr, ExerciseIndexPath{0}, std::nullopt}, {3});
    drainEvents();
    EditExerciseDragListModel fresh(&state, false, true);
    EXPECT_EQ(dragListRowsText(model), dragListRowsText(fresh));
    EXPECT_EQ(libraryDropNames(exercises), "B,C,A,D,E");
    // The card and the gap in front of it, in one move.
    EXPECT_EQ(movedRows, 2);
    EXPECT_EQ(moves, 1);
}

namespace {

/// A move in the list of A, B, an open superset S of C and D, an open alternatives group G of E, F and H,
/// and I, with what the view hears of it.
struct RowMoveCase {
    const char *tag;
    ExerciseIndexPath from;
    ExerciseIndexPath to;
    const char *names;
    /// How many rows move; they move in one go, as the rows of one item follow one another.
    int moved;
    int removed;
    /// Dropped by a drag of the list, which lays the rows out once the drag ends, rather than moved at once.
    bool byDrag = false;
};

class RowMove : public testing::TestWithParam<RowMoveCase> {};

} // namespace

// A move reaches the view as the rows it changed: the moved item's rows move (a dissolved group's rows go),
// every other row keeps its delegate, and the rows read as rows laid out afresh, names included.
TEST_P(RowMove, MovesOnlyTheRowsOfWhatMoved)
{
    AlternativesExerciseRoutine group;
    group.id = "id-G";
    group.name = "G";
    group.exercises = {libraryDropPlain("E"), libraryDropPlain("F"), libraryDropPlain("H")};
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B"), dragListRowsSuperset("S", {"C", "D"}),
                                  std::move(group), libraryDropPlain("I")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    state.toggleExpanded({2});
    state.toggleExpanded({3});
    EditExerciseDragListModel model(&state, false, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 23);
    int moved = 0;
    int moves = 0;
    int removed = 0;
    int other = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                     [&moved, &moves](const QModelIndex &, int first, int last, const QModelIndex &, int) {
                         moved += last - first + 1;
                         ++moves;
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&removed](const QModelIndex &, int first, int last) { removed += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&other] { ++other; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&other] { ++other; });
    // Every card but the moved one, by its name, with the place the view keeps for it.
    std::map<QString, QPersistentModelIndex> cards;
    const std::string movedName = state.exerciseAt(GetParam().from).plan->name;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = model.data(model.index(row), EditExerciseDragListModel::NameRole).toString();
        if (!name.isEmpty() && name.toStdString() != movedName)
            cards.emplace(name, model.index(row));
    }
    // Each row the view keeps, with the place it shows, and the rows the view is told show another place now.
    std::vector<std::pair<QPersistentModelIndex, QString>> places;
    for (int row = 0; row < model.rowCount(); ++row)
        places.emplace_back(model.index(row), model.data(model.index(row), EditExerciseDragListModel::PathTextRole).toString());
    std::vector<QPersistentModelIndex> toldOfPlace;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&model, &toldOfPlace](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                         if (!roles.contains(EditExerciseDragListModel::PathTextRole))
                             return;
                         for (int row = first.row(); row <= last.row(); ++row)
                             toldOfPlace.emplace_back(model.index(row));
                     });

    if (GetParam().byDrag) {
        const auto rowAt = [&model](const ExerciseIndexPath &path, bool gap) {
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.pathOf(row) == path && (model.data(model.index(row), EditExerciseDragListModel::RowKindRole).toString() == "gap") == gap)
                    return row;
            }
            return -1;
        };
        const int gapRow = rowAt(GetParam().to, true);
        model.startDrag(rowAt(GetParam().from, false));
        model.dropOnGap(gapRow);
        model.endDrag();
    } else {
        (void)state.reorderExercise(DraggedExercise{state.exerciseAt(GetParam().from), nullptr, GetParam().from, std::nullopt},
                                    GetParam().to);
    }
    drainEvents();

    EXPECT_EQ(libraryDropNames(exercises), GetParam().names);
    EditExerciseDragListModel fresh(&state, false, true);
    EXPECT_EQ(dragListRowsText(model), dragListRowsText(fresh));
    EXPECT_EQ(moved, GetParam().moved);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(removed, GetParam().removed);
    EXPECT_EQ(other, 0) << "no row is made anew";
    for (const auto &[index, place] : places) {
        if (!index.isValid() || model.data(index, EditExerciseDragListModel::PathTextRole).toString() == place)
            continue;
        EXPECT_TRUE(std::find(toldOfPlace.begin(), toldOfPlace.end(), index) != toldOfPlace.end())
            << "the view's row of " << place.toStdString() << " is told it shows "
            << model.data(index, EditExerciseDragListModel::PathTextRole).toString().toStdString();
    }
    for (const auto &[name, index] : cards) {
        if (!index.isValid())
            continue; // the dissolved group's header
        EXPECT_EQ(model.data(index, EditExerciseDragListModel::NameRole).toString(), name) << "the view's row of " << name.toStdString();
        EXPECT_NE(model.data(index, EditExerciseDragListModel::RowKindRole).toString(), "gap");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RowMove,
    testing::Values(RowMoveCase{"aPlainItemDown", {0}, {2}, "B,A,S,G,I", 2, 0},
                    RowMoveCase{"intoASuperset", {1}, {2, 1}, "A,S,G,I", 2, 0},
                    RowMoveCase{"outOfASupersetOfTwoWhichDissolves", {2, 0}, {0}, "C,A,B,D,G,I", 2, 3},
                    RowMoveCase{"aWholeGroupWithItsMembers", {3}, {0}, "G,A,B,S,I", 9, 0},
                    RowMoveCase{"theLastItemToTheTop", {4}, {0}, "I,A,B,S,G", 2, 0},
                    RowMoveCase{"theFirstItemPastTheEnd", {0}, {5}, "B,S,G,I,A", 2, 0},
                    RowMoveCase{"withinAnOpenGroupToItsEnd", {3, 0}, {3, 3}, "A,B,S,G,I", 2, 0},
                    RowMoveCase{"withinAnOpenSupersetToItsTop", {2, 1}, {2, 0}, "A,B,S,G,I", 2, 0},
                    RowMoveCase{"aWholeGroupDroppedByADrag", {3}, {0}, "G,A,B,S,I", 9, 0, true},
                    RowMoveCase{"aMemberDroppedByADragWithinItsGroup", {3, 2}, {3, 0}, "A,B,S,G,I", 2, 0, true},
                    RowMoveCase{"outOfASupersetByADrag", {2, 0}, {0}, "C,A,B,D,G,I", 2, 3, true}),
    [](const auto &info) { return std::string(info.param.tag); });

// A move among the members of a closed group changes no row: the view hears of nothing, and the rows still
// read as rows laid out afresh once the group opens.
TEST(DragListRows, AMoveInsideAClosedGroupChangesNoRow)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), dragListRowsSuperset("S", {"C", "D"}), libraryDropPlain("E")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::string before = dragListRowsText(model);
    int heard = 0;
    const auto count = [&heard] { ++heard; };
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, count);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, count);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, count);
    QObject::connect(&model, &QAbstractItemModel::modelReset, count);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, count);

    (void)state.reorderExercise(DraggedExercise{state.exerciseAt({1, 1}), nullptr, ExerciseIndexPath{1, 1}, std::nullopt}, {1, 0});
    drainEvents();

    EXPECT_EQ(exercises[1]->children().front()->name, "D");
    EXPECT_EQ(dragListRowsText(model), before);
    EXPECT_EQ(heard, 0);
    state.toggleExpanded({1});
    drainEvents();
    EditExerciseDragListModel fresh(&state, false, true);
    EXPECT_EQ(dragListRowsText(model), dragListRowsText(fresh));
}

// The views hear when the list empties or fills again (the empty state shows or goes), and not of every edit.
TEST(DragListRows, TellTheViewsWhenTheListEmptiesOrFills)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    std::vector<bool> heard;
    QObject::connect(&model, &EditExerciseDragListModel::isEmptyChanged, [&] { heard.push_back(model.isEmpty()); });
    (void)state.reorderExercise(DraggedExercise{state.exerciseAt({0}), nullptr, ExerciseIndexPath{0}, std::nullopt}, {2});
    drainEvents();
    (void)state.onDelete({0});
    drainEvents();
    EXPECT_TRUE(heard.empty());
    (void)state.onDelete({0});
    drainEvents();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(model.rowCount(), 0);
    (void)state.addExercise(DragListExercise{libraryDropPlain("T"), {}});
    drainEvents();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(libraryDropNames(exercises), "T");
}

// A record changed in its place (an editor's save) gives its card a new copy, and closing a group takes its
// members' rows away.
TEST(DragListRows, AChangedRecordAndAClosedGroupReachTheView)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), dragListRowsSuperset("S", {"C", "D"})};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel model(&state, false, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    state.toggleExpanded({1});
    drainEvents();
    ASSERT_EQ(model.rowCount(), 10);
    EXPECT_TRUE(model.data(model.index(3), EditExerciseDragListModel::ExpandedRole).toBool());

    exercises[0]->name = "A renamed";
    model.rebuild();
    const auto card = model.data(model.index(1), EditExerciseDragListModel::ExerciseRole).value<ExerciseHandle>();
    ASSERT_NE(card.plan(), nullptr);
    EXPECT_EQ(card.plan()->name, "A renamed");

    state.toggleExpanded({1});
    drainEvents();
    EditExerciseDragListModel fresh(&state, false, true);
    EXPECT_EQ(dragListRowsText(model), dragListRowsText(fresh));
    EXPECT_EQ(model.rowCount(), 5);
}

namespace {

/// A list of A, B, an open superset S of C and D, and E, where one edit changes the exercise `changed`.
struct CardCopyCase {
    const char *tag;
    /// Before the view's model exists: what other receivers of the state do.
    void (*prepare)(ExerciseRoutineList &exercises, ExerciseDragListState &state);
    void (*edit)(ExerciseRoutineList &exercises, ExerciseDragListState &state, EditExerciseDragListModel &model);
    const char *changed;
};

BaseExerciseRoutine &cardCopyExercise(ExerciseRoutineList &exercises, const std::string &name)
{
    for (auto &item : exercises) {
        if (item->name == name)
            return item->getBaseExercise();
        for (ExerciseRoutine *member : item->children()) {
            if (member->name == name)
                return member->getBaseExercise();
        }
    }
    throw std::out_of_range(name);
}

void cardCopyMoveAToTheEnd(ExerciseDragListState &state)
{
    (void)state.reorderExercise(DraggedExercise{state.exerciseAt({0}), nullptr, ExerciseIndexPath{0}, std::nullopt}, {4});
}

/// Each card by the id of its exercise.
std::map<std::string, ExerciseHandle> cardCopyCards(const EditExerciseDragListModel &model)
{
    std::map<std::string, ExerciseHandle> cards;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto handle = model.data(model.index(row), EditExerciseDragListModel::ExerciseRole).value<ExerciseHandle>();
        if (handle.plan())
            cards.emplace(handle.plan()->id, handle);
    }
    return cards;
}

class CardCopy : public testing::TestWithParam<CardCopyCase> {};

} // namespace

// The card of a changed exercise gets a new copy that reads as the list's record, whichever way the change
// came; every other card keeps the copy it shows.
TEST_P(CardCopy, IsNewExactlyWhenItsExerciseChanged)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), libraryDropPlain("B"), dragListRowsSuperset("S", {"C", "D"}),
                                  libraryDropPlain("E")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    state.toggleExpanded({2});
    if (GetParam().prepare)
        GetParam().prepare(exercises, state);
    EditExerciseDragListModel model(&state, false, true);
    ASSERT_EQ(model.rowCount(), 14);
    const auto before = cardCopyCards(model);
    const std::string changedId = cardCopyExercise(exercises, GetParam().changed).id;

    GetParam().edit(exercises, state, model);
    drainEvents();

    const auto after = cardCopyCards(model);
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[id, card] : after) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(before.count(id));
        EXPECT_EQ(!(card == before.at(id)), id == changedId);
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto card = model.data(model.index(row), EditExerciseDragListModel::ExerciseRole).value<ExerciseHandle>();
        if (!card.plan())
            continue;
        const ValuePtr<ExerciseRoutine> inList = state.exerciseAt(model.pathOf(row)).plan;
        const ExerciseRoutine &shown = *card.plan();
        const ExerciseRoutine &record = *inList;
        EXPECT_EQ(shown.toJson(), record.toJson()) << "row " << row;
        EXPECT_EQ(typeid(shown), typeid(record)) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CardCopy,
    testing::Values(
        CardCopyCase{"aFieldEditedInPlace", nullptr,
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &state, EditExerciseDragListModel &) {
                         cardCopyExercise(exercises, "B").sets = 7;
                         state.notifyListeners();
                     },
                     "B"},
        CardCopyCase{"aMemberEditedInPlace", nullptr,
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &state, EditExerciseDragListModel &) {
                         cardCopyExercise(exercises, "D").repGoal = 12;
                         state.notifyListeners();
                     },
                     "D"},
        CardCopyCase{"anExerciseTurnedIntoAnEmom", nullptr,
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &state, EditExerciseDragListModel &) {
                         EmomExerciseRoutine emom;
                         static_cast<BaseExerciseRoutine &>(emom) = cardCopyExercise(exercises, "B");
                         exercises[1] = std::move(emom);
                         state.notifyListeners();
                     },
                     "B"},
        CardCopyCase{"aFieldEditedAndTheListRebuiltByHand", nullptr,
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &, EditExerciseDragListModel &model) {
                         cardCopyExercise(exercises, "E").sets = 1;
                         model.rebuild();
                     },
                     "E"},
        // A move only moves records, but the owner told of it may edit one before the views hear of the move.
        CardCopyCase{"aFieldEditedByAnotherReceiverOfAMove",
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &state) {
                         QObject::connect(&state, &ExerciseDragListState::changed, &state, [&exercises, &state] {
                             BaseExerciseRoutine &b = cardCopyExercise(exercises, "B");
                             if (state.isChangingPlacesOnly() && b.sets != 7) {
                                 b.sets = 7;
                                 state.notifyListeners();
                             }
                         });
                     },
                     [](ExerciseRoutineList &, ExerciseDragListState &state, EditExerciseDragListModel &) {
                         cardCopyMoveAToTheEnd(state);
                     },
                     "B"},
        // The rows wait for the drag to end: the move after the edit must not hide the edit.
        CardCopyCase{"aFieldEditedDuringADragThatMoves", nullptr,
                     [](ExerciseRoutineList &exercises, ExerciseDragListState &state, EditExerciseDragListModel &model) {
                         model.startDrag(1);
                         cardCopyExercise(exercises, "C").sets = 5;
                         state.notifyListeners();
                         model.dropOnGap(13);
                         model.endDrag();
                     },
                     "C"}),
    [](const auto &info) { return std::string(info.param.tag); });

namespace {

/// An edit of a plain exercise "A", and whether its full card shows more than its name and chips.
struct CardExtrasCase {
    const char *tag;
    std::function<void(BaseExerciseRoutine &)> edit;
    bool hasExtras;
};

class CardExtras : public testing::TestWithParam<CardExtrasCase> {};

} // namespace

// A row tells whether its card makes the parts only some exercises show, in the list as it opens and after
// the record is edited in place, which the view hears of.
TEST_P(CardExtras, FollowWhatTheExerciseShows)
{
    ExerciseRoutineList exercises{libraryDropPlain("A"), dragListRowsSuperset("S", {"C", "D"})};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    state.toggleExpanded({1});
    const auto rowOf = [](const EditExerciseDragListModel &model, const QString &name) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), EditExerciseDragListModel::NameRole).toString() == name)
                return row;
        }
        return -1;
    };
    const auto hasExtras = [](const EditExerciseDragListModel &model, int row) {
        return model.data(model.index(row), EditExerciseDragListModel::HasExtrasRole).toBool();
    };

    EditExerciseDragListModel shown(&state, false, true);
    const int aRow = rowOf(shown, "A");
    ASSERT_GE(aRow, 0);
    EXPECT_FALSE(hasExtras(shown, aRow)) << "a plain exercise";
    // Neither a group's header nor a gap makes a full card.
    EXPECT_FALSE(hasExtras(shown, rowOf(shown, "S")));
    EXPECT_FALSE(hasExtras(shown, aRow - 1));
    bool told = false;
    QObject::connect(&shown, &QAbstractItemModel::dataChanged,
                     [&told, aRow](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                         told = told || (first.row() <= aRow && aRow <= last.row() &&
                                         roles.contains(EditExerciseDragListModel::HasExtrasRole));
                     });

    GetParam().edit(static_cast<BaseExerciseRoutine &>(*exercises[0]));
    shown.rebuild();
    EXPECT_EQ(hasExtras(shown, aRow), GetParam().hasExtras);
    // Every edit of the record makes its card again, which asks anew.
    EXPECT_TRUE(told);
    EditExerciseDragListModel opened(&state, false, true);
    EXPECT_EQ(hasExtras(opened, rowOf(opened, "A")), GetParam().hasExtras);
    // A member of the superset is a plain exercise too.
    EXPECT_FALSE(hasExtras(opened, rowOf(opened, "C")));
}

INSTANTIATE_TEST_SUITE_P(
    , CardExtras,
    testing::Values(CardExtrasCase{"moreSets", [](BaseExerciseRoutine &a) { a.sets = 5; }, false},
                    CardExtrasCase{"aNote", [](BaseExerciseRoutine &a) { a.note = "Lower slowly"; }, true},
                    CardExtrasCase{"aPresetsTutor", [](BaseExerciseRoutine &a) { a.presetId = "dip-preset"; }, true},
                    CardExtrasCase{"notIncludedYet", [](BaseExerciseRoutine &a) { a.prerequisiteFulfilled = false; }, true}),
    [](const auto &info) { return std::string(info.param.tag); });
