#include "components/pages/routine-page/routine-exercise-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/routine.model.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace movara;

namespace {

/// One exercise of a routine as a case writes it: "B" a plain exercise, "S" a superset, "W" a warm-up block.
struct ListSlot {
    std::string kind;
    std::string id;
    int sets = 3;
    bool optional = false;
};

RoutinePtr routineOfSlots(const std::vector<ListSlot> &listed)
{
    Json exercises = Json::array();
    for (const ListSlot &slot : listed) {
        Json exercise{{"type", slot.kind == "B" ? "BASE_EXERCISE" : "SUPERSET_EXERCISE"}, {"id", slot.id},
                      {"name", "Exercise " + slot.id}, {"sets", slot.sets}};
        if (slot.kind != "B") {
            exercise["exercises"] = Json::array();
            exercise["isWarmup"] = slot.kind == "W";
        }
        if (slot.optional)
            exercise["isOptional"] = true;
        exercises.push_back(exercise);
    }
    auto routine = std::make_shared<Routine>(Routine::fromJson(Json{{"id", "R"}, {"name", "Routine"}, {"exercises", exercises}}));
    routine->exerciseStatusGroupId.reset();
    return routine;
}

std::string roleNamesOf(const QList<int> &roles)
{
    std::string out;
    for (const int role : roles)
        out += role == RoutineExerciseListModel::ExerciseRole        ? " exercise"
               : role == RoutineExerciseListModel::DividerBeforeRole ? " divider"
               : role == RoutineExerciseListModel::PositionRole      ? " position"
                                                                     : " other";
    return out;
}

/// The structural and data signals of a list, in order, as "insert 1-2", "change 0-0 exercise divider".
class ListSignalLog {
public:
    explicit ListSignalLog(RoutineExerciseListModel &list)
    {
        const auto span = [](int first, int last) { return std::to_string(first) + "-" + std::to_string(last); };
        QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list,
                         [this, span](const QModelIndex &, int first, int last) { entries.push_back("insert " + span(first, last)); });
        QObject::connect(&list, &QAbstractItemModel::rowsRemoved, &list,
                         [this, span](const QModelIndex &, int first, int last) { entries.push_back("remove " + span(first, last)); });
        QObject::connect(&list, &QAbstractItemModel::rowsMoved, &list, [this] { entries.push_back("move"); });
        QObject::connect(&list, &QAbstractItemModel::modelReset, &list, [this] { entries.push_back("reset"); });
        QObject::connect(&list, &QAbstractItemModel::dataChanged, &list,
                         [this, span](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             entries.push_back("change " + span(from.row(), to.row()) + roleNamesOf(roles));
                         });
    }
    std::vector<std::string> entries;
};

/// The rows as the delegates read them: "|" for the divider above, the kind, the exercise's id and sets, and
/// the position role.
std::vector<std::string> shownRows(const RoutineExerciseListModel &list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex at = list.index(row);
        const auto kind = list.data(at, RoutineExerciseListModel::KindRole).toInt();
        const auto handle = list.data(at, RoutineExerciseListModel::ExerciseRole).value<ExerciseHandle>();
        const ExerciseRoutine *exercise = handle.plan();
        std::string shown = list.data(at, RoutineExerciseListModel::DividerBeforeRole).toBool() ? "|" : "";
        shown += kind == RoutineExerciseListModel::BaseExercise     ? "B"
                 : kind == RoutineExerciseListModel::Superset       ? "S"
                 : kind == RoutineExerciseListModel::WarmupSuperset ? "W"
                                                                    : "?";
        shown += " " + (exercise ? exercise->id : std::string("none")) + " x" +
                 std::to_string(exercise && exercise->sets ? *exercise->sets : -1) + " @" +
                 std::to_string(list.data(at, RoutineExerciseListModel::PositionRole).toInt());
        rows.push_back(shown);
    }
    return rows;
}

struct ListUpdateCase {
    const char *name;
    std::optional<std::vector<ListSlot>> before;
    std::optional<std::vector<ListSlot>> after;
    std::vector<std::string> emitted;
    std::vector<std::string> rows;
};

class RoutineExerciseListUpdates : public ::testing::TestWithParam<ListUpdateCase> {};

} // namespace

TEST_P(RoutineExerciseListUpdates, ChangeOnlyTheRowsWhoseSlotChanged)
{
    const ListUpdateCase &test = GetParam();
    RoutineExerciseListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    if (test.before)
        list.setRoutine(routineOfSlots(*test.before));
    ListSignalLog log(list);

    list.setRoutine(test.after ? routineOfSlots(*test.after) : nullptr);

    EXPECT_EQ(log.entries, test.emitted);
    EXPECT_EQ(shownRows(list), test.rows);
    EXPECT_EQ(list.hasRoutine(), test.after.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineExerciseListUpdates,
    ::testing::Values(
        ListUpdateCase{"SameSlotsWithNewSetsChangeInPlace",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"S", "s"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b", 5}, {"S", "s", 2}},
                       {"change 0-2 exercise divider"},
                       {"B a x3 @0", "B b x5 @1", "S s x2 @2"}},
        ListUpdateCase{"TheDividerFollowsTheFirstOptionalInPlace",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b", 3, true}},
                       std::vector<ListSlot>{{"B", "a", 3, true}, {"B", "b", 3, true}},
                       {"change 0-1 exercise divider"},
                       {"|B a x3 @0", "B b x3 @1"}},
        ListUpdateCase{"TheFirstRoutineInsertsAllRows",
                       std::nullopt,
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}},
                       {"insert 0-1"},
                       {"B a x3 @0", "B b x3 @1"}},
        ListUpdateCase{"NoRoutineRemovesAllRows",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}},
                       std::nullopt,
                       {"remove 0-1"},
                       {}},
        ListUpdateCase{"AnExerciseAddedAtTheEndIsInserted",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b", 4}, {"B", "c"}},
                       {"insert 2-2", "change 0-1 exercise divider"},
                       {"B a x3 @0", "B b x4 @1", "B c x3 @2"}},
        ListUpdateCase{"AnExerciseRemovedAtTheEndIsRemoved",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"B", "c"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}},
                       {"remove 2-2", "change 0-1 exercise divider"},
                       {"B a x3 @0", "B b x3 @1"}},
        ListUpdateCase{"AnExerciseAddedInTheMiddleMovesTheRowsBehind",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "c"}, {"B", "d"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"B", "c"}, {"B", "d", 6}},
                       {"insert 1-1", "change 0-0 exercise divider", "change 2-3 exercise divider position"},
                       {"B a x3 @0", "B b x3 @1", "B c x3 @2", "B d x6 @3"}},
        ListUpdateCase{"TheFirstExerciseRemovedMovesTheRest",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"B", "c"}},
                       std::vector<ListSlot>{{"B", "b"}, {"B", "c"}},
                       {"remove 0-0", "change 0-1 exercise divider position"},
                       {"B b x3 @0", "B c x3 @1"}},
        ListUpdateCase{"ReorderedExercisesAreMadeAgainBetweenTheKeptEnds",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"B", "c"}, {"B", "d"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "c"}, {"B", "b"}, {"B", "d"}},
                       {"remove 1-2", "insert 1-2", "change 0-0 exercise divider", "change 3-3 exercise divider"},
                       {"B a x3 @0", "B c x3 @1", "B b x3 @2", "B d x3 @3"}},
        ListUpdateCase{"ASwappedExerciseIsMadeAgain",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}, {"B", "c"}},
                       std::vector<ListSlot>{{"B", "a"}, {"B", "x"}, {"B", "c"}},
                       {"remove 1-1", "insert 1-1", "change 0-0 exercise divider", "change 2-2 exercise divider"},
                       {"B a x3 @0", "B x x3 @1", "B c x3 @2"}},
        // The view picks the card by kind: the same id of another kind needs a card of that kind.
        ListUpdateCase{"AWarmupFlagChangesTheKindAndTheCard",
                       std::vector<ListSlot>{{"S", "s"}, {"B", "a"}},
                       std::vector<ListSlot>{{"W", "s"}, {"B", "a"}},
                       {"remove 0-0", "insert 0-0", "change 1-1 exercise divider"},
                       {"W s x3 @0", "B a x3 @1"}},
        ListUpdateCase{"AllSlotsChangedReplacesAllRows",
                       std::vector<ListSlot>{{"B", "a"}, {"B", "b"}},
                       std::vector<ListSlot>{{"S", "a"}, {"B", "c"}, {"B", "d"}},
                       {"remove 0-1", "insert 0-2"},
                       {"S a x3 @0", "B c x3 @1", "B d x3 @2"}},
        ListUpdateCase{"AnEmptiedRoutineRemovesAllRows",
                       std::vector<ListSlot>{{"B", "a"}},
                       std::vector<ListSlot>{},
                       {"remove 0-0"},
                       {}}),
    [](const ::testing::TestParamInfo<ListUpdateCase> &info) { return std::string(info.param.name); });
