#include "components/shared/nested-reorderable-exercise-list.component.h"

#include "models/content/routine-workout/routine.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

// Lists are written as names, groups as a name and its members in brackets: "A S(B C) D". A group name
// starting with W is a warm-up block, with L an alternatives group, anything else a superset.
template <typename Family> class NestedListText {
public:
    using List = std::vector<ValuePtr<Family>>;
    using Kinds = ExerciseFamily<Family>;

    static List parse(const std::string &text)
    {
        std::istringstream in(text);
        return parseList(in);
    }

    static std::string describe(const List &list)
    {
        std::string text;
        for (const auto &entry : list) {
            if (!text.empty())
                text += " ";
            text += entry->name;
            if (auto *members = ExerciseListEdits<Family>::membersOf(entry.get()))
                text += "(" + describe(*members) + ")";
        }
        return text;
    }

private:
    static List parseList(std::istringstream &in)
    {
        List list;
        std::string name;
        const auto flush = [&] {
            if (!name.empty())
                list.push_back(base(name));
            name.clear();
        };
        for (char c; in.get(c);) {
            if (c == ' ') {
                flush();
            } else if (c == ')') {
                flush();
                return list;
            } else if (c == '(') {
                list.push_back(group(name, parseList(in)));
                name.clear();
            } else {
                name += c;
            }
        }
        flush();
        return list;
    }

    static ValuePtr<Family> base(const std::string &name)
    {
        typename Kinds::Base exercise;
        exercise.id = name;
        exercise.name = name;
        return exercise;
    }

    static ValuePtr<Family> group(const std::string &name, List members)
    {
        if (name.front() == 'L') {
            typename Kinds::Alternatives alternatives;
            alternatives.id = name;
            alternatives.name = name;
            alternatives.exercises = std::move(members);
            return alternatives;
        }
        typename Kinds::Superset superset;
        superset.id = name;
        superset.name = name;
        superset.isWarmup = name.front() == 'W';
        superset.exercises = std::move(members);
        return superset;
    }
};

using PlanText = NestedListText<ExerciseRoutine>;

/// A kind that is neither a plain exercise nor a group.
class OddExercise : public ExerciseRoutine {
public:
    std::vector<ExerciseRoutine *> children() override { return {}; }
    BaseExerciseRoutine &getBaseExercise() override { throw std::logic_error("no base exercise"); }
    int64_t getExerciseDuration() const override { return 0; }
    Json toJson() const override { return Json::object(); }
};

std::string memberNames(ExerciseRoutine &group)
{
    std::string names;
    for (ExerciseRoutine *member : group.children())
        names += (names.empty() ? "" : " ") + member->name;
    return names;
}

/// The editor pages: records what was opened and answers with `answer` applied to the edited copy.
class FakeExerciseEditors : public IExerciseEditorLauncher {
public:
    std::vector<ExerciseEditorRequest> opened;
    /// None closes the page without saving.
    std::function<std::optional<ExerciseHandle>(const ExerciseEditorRequest &)> answer = [](const auto &) {
        return std::nullopt;
    };

    QFuture<std::optional<ExerciseHandle>> openExerciseEditor(const ExerciseEditorRequest &request) override
    {
        opened.push_back(request);
        return QtFuture::makeReadyFuture(answer(request));
    }
};

/// Saves a merged superset under the name "M".
std::optional<ExerciseHandle> saveMergedAsM(const ExerciseEditorRequest &request)
{
    ValuePtr<ExerciseRoutine> saved = request.exercise.planCopy();
    saved->id = "M";
    saved->name = "M";
    return ExerciseHandle::plan(saved);
}

class NestedList : public ::testing::Test {
protected:
    ExerciseRoutineList list;
    std::shared_ptr<Routine> routine;
    FakeExerciseEditors editors;
    std::vector<std::string> errors;
    std::vector<DeleteExerciseQuestion> questions;
    bool confirmDeletes = true;
    std::vector<QString> snacks;
    std::unique_ptr<NestedReorderableExerciseListModel> model;

    void open(const std::string &text)
    {
        list = PlanText::parse(text);
        NestedReorderableExerciseListModel::Services services;
        services.editors = &editors;
        services.showError = [this](const std::string &message) { errors.push_back(message); };
        services.confirmDelete = [this](const DeleteExerciseQuestion &question) {
            questions.push_back(question);
            return QtFuture::makeReadyFuture(confirmDeletes);
        };
        services.showSnackBar = [this](const QString &message) { snacks.push_back(message); };
        model = std::make_unique<NestedReorderableExerciseListModel>(list, routine, services);
    }

    std::string shown() const { return PlanText::describe(list); }

    /// The row of an entry's card, or of its line with the given label.
    int rowOf(const std::string &name, const QString &lineLabel = {}) const
    {
        for (int i = 0; i < model->rowCount(); ++i) {
            const NestedExerciseRow &row = model->row(i);
            const bool wanted = lineLabel.isEmpty() ? row.kind == NestedExerciseRow::Kind::card
                                                    : row.kind == NestedExerciseRow::Kind::line && row.lineLabel == lineLabel;
            if (wanted && row.name.toStdString() == name)
                return i;
        }
        ADD_FAILURE() << "no row " << name << " " << lineLabel.toStdString();
        return -1;
    }

    QVariant role(int row, NestedReorderableExerciseListModel::Role role) const
    {
        return model->data(model->index(row), role);
    }

    /// A whole drag: pick up the card, move over the target, drop, let go.
    void dragOnto(const std::string &dragged, const std::string &target, const QString &lineLabel = {})
    {
        model->startDrag(rowOf(dragged));
        const int targetRow = rowOf(target, lineLabel);
        model->hover(targetRow);
        model->drop(targetRow);
        model->endDrag();
        drainEvents();
    }
};

struct DropCase {
    const char *list;
    const char *dragged;
    const char *target;
    const char *line;
    const char *expected;
};

class NestedListDrops : public NestedList, public ::testing::WithParamInterface<DropCase> {};

TEST_P(NestedListDrops, LeaveTheListAsExpected)
{
    const DropCase &c = GetParam();
    open(c.list);
    dragOnto(c.dragged, c.target, QString::fromUtf8(c.line));
    EXPECT_EQ(shown(), c.expected);
    EXPECT_TRUE(errors.empty());
    // The rows follow the edited list.
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->rowCount(), NestedReorderableExerciseListModel(list, nullptr, {}).rowCount());
}

INSTANTIATE_TEST_SUITE_P(
    , NestedListDrops,
    ::testing::Values(
        // Within one list the entry lands where the target was.
        DropCase{"A B C D", "A", "D", "", "B C A D"}, DropCase{"A B C D", "D", "A", "", "D A B C"},
        DropCase{"S(A B C)", "A", "C", "", "S(B A C)"},
        DropCase{"S(A B C)", "A", "C", "Add to Superset", "S(B C A)"},
        // Into and out of groups; a group left with one member gives way to it.
        DropCase{"X S(A B)", "X", "B", "Add to Superset", "S(A B X)"},
        DropCase{"X L(A B)", "X", "A", "", "L(X A B)"},
        DropCase{"S(A B) C", "A", "S", "", "A B C"}, DropCase{"S(A B) C", "A", "C", "", "B A C"},
        DropCase{"C S(A B)", "B", "C", "Make to Superset", "C S(A B)"},
        DropCase{"L(A B C) D", "A", "D", "", "L(B C) A D"},
        DropCase{"S(A B) T(C D)", "A", "D", "Add to Superset", "B T(C D A)"},
        // Groups go nowhere but the top level; deeper positions do not move.
        DropCase{"S(A B) T(C D)", "T", "A", "", "S(A B) T(C D)"},
        DropCase{"L(A B) C", "L", "C", "Make to Superset", "L(A B) C"},
        DropCase{"W(A B) C D", "W", "D", "", "C W(A B) D"},
        DropCase{"S(A L(B C)) D", "B", "D", "", "S(A L(B C)) D"},
        DropCase{"S(A L(B C)) D", "D", "B", "", "S(A L(B C)) D"},
        // An empty group takes the exercise as its first member.
        DropCase{"A S()", "A", "S", "Make to Superset", "S(A)"}));

TEST_F(NestedList, MergingWaitsForTheSupersetEditor)
{
    struct Case {
        const char *list;
        const char *dragged;
        const char *target;
        bool save;
        const char *expected;
    };
    for (const Case &c : {Case{"A B C", "A", "C", true, "B M(A C)"}, Case{"A B C", "A", "C", false, "A B C"},
                          Case{"S(A B C) D", "A", "D", true, "S(B C) M(A D)"},
                          Case{"S(A B C) D", "A", "D", false, "S(A B C) D"},
                          Case{"S(A B) D", "A", "D", true, "B M(A D)"}, Case{"S(A B) D", "B", "D", false, "S(A B) D"}}) {
        editors.opened.clear();
        editors.answer = [save = c.save](const ExerciseEditorRequest &request) {
            return save ? saveMergedAsM(request) : std::nullopt;
        };
        open(c.list);
        dragOnto(c.dragged, c.target, "Make to Superset");
        EXPECT_EQ(shown(), c.expected) << c.list << " " << c.save;
        ASSERT_EQ(editors.opened.size(), 1u);
        const ExerciseEditorRequest &request = editors.opened.front();
        EXPECT_EQ(request.page, ExerciseEditorRequest::Page::superset);
        EXPECT_FALSE(request.presetMode);
        // The editor sees the pair in drop order.
        EXPECT_EQ(memberNames(*request.exercise.plan()),
                  std::string(c.dragged) + " " + c.target);
    }
}

TEST_F(NestedList, JoiningASupersetTakesItsSetCount)
{
    open("X S(A B)");
    list[0]->sets = 2;
    list[1]->sets = 4;
    dragOnto("X", "B", "Add to Superset");
    ASSERT_EQ(shown(), "S(A B X)");
    EXPECT_EQ(list[0].as<SupersetExerciseRoutine>()->exercises[2]->sets, 4);

    // A performed exercise gets exactly the superset's rounds of sets, added or cut at the end.
    for (size_t logged : {1u, 3u, 5u}) {
        ExerciseWorkoutList performed = NestedListText<ExerciseWorkout>::parse("X S(A B)");
        auto *x = performed[0].as<BaseExerciseWorkout>();
        for (size_t i = 0; i < logged; ++i)
            x->addSet();
        if (logged > 0)
            x->sets.front().reps = 12;
        performed[1].as<SupersetExerciseWorkout>()->sets = 3;
        NestedReorderableExerciseListModel logModel(performed, nullptr, {});
        const auto rowNamed = [&](const QString &name, const QString &label) {
            for (int i = 0; i < logModel.rowCount(); ++i) {
                const auto &row = logModel.row(i);
                if (row.name == name && (label.isEmpty() ? row.kind == NestedExerciseRow::Kind::card : row.lineLabel == label))
                    return i;
            }
            return -1;
        };
        logModel.startDrag(rowNamed("X", {}));
        logModel.hover(rowNamed("B", "Add to Superset"));
        logModel.drop(rowNamed("B", "Add to Superset"));
        drainEvents();
        ASSERT_EQ(NestedListText<ExerciseWorkout>::describe(performed), "S(A B X)");
        const auto *moved = performed[0].as<SupersetExerciseWorkout>()->exercises[2].as<BaseExerciseWorkout>();
        EXPECT_EQ(moved->sets.size(), 3u) << logged;
        EXPECT_EQ(moved->sets.front().reps, 12) << "the logged set stays first";
    }
}

TEST_F(NestedList, DestinationsFollowTheSourceAndTargetParents)
{
    using Edits = ExerciseListEdits<ExerciseRoutine>;
    list = PlanText::parse("A S(B C D) E");
    ExerciseRoutine *group = list[1].get();
    struct Case {
        int source;
        bool sourceInGroup;
        int target;
        InsertPosition position;
        bool targetInGroup;
        DestinationLocation expected;
    };
    for (const Case &c : {Case{0, false, 2, InsertPosition::before, false, {std::nullopt, 1}},
                          Case{2, false, 0, InsertPosition::before, false, {std::nullopt, 0}},
                          Case{0, true, 2, InsertPosition::before, true, {1, 1}},
                          Case{0, true, 2, InsertPosition::after, true, {1, 2}},
                          Case{0, false, 2, InsertPosition::after, true, {1, 3}},
                          Case{1, true, 0, InsertPosition::before, false, {std::nullopt, 0}},
                          Case{0, false, 2, InsertPosition::asChild, false, {2, 0}}}) {
        const auto found = Edits::getDestinationLocation(list, c.source, c.sourceInGroup ? group : nullptr, c.target,
                                                         c.position, c.targetInGroup ? group : nullptr);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.expected) << c.source << " " << c.target << " " << insertPositionText(c.position);
    }
    // A group that is itself a member has no place in the top-level list.
    ExerciseRoutineList nested = PlanText::parse("S(A L(B C))");
    ExerciseRoutine *inner = nested[0]->children()[1];
    EXPECT_FALSE(Edits::getDestinationLocation(nested, 0, nullptr, 0, InsertPosition::before, inner));
    EXPECT_EQ(insertPositionText(InsertPosition::asChild), "InsertPosition.asChild");
}

TEST_F(NestedList, OnlyExercisesWithoutMembersGoIntoGroups)
{
    using Edits = ExerciseListEdits<ExerciseRoutine>;
    list = PlanText::parse("A S(B C) L(D E) W(F G)");
    for (size_t i = 0; i < list.size(); ++i) {
        ExerciseRoutine *dragged = list[i].get();
        const bool plain = i == 0;
        EXPECT_EQ(Edits::accepts(dragged, InsertPosition::asChild, 0), plain) << i;
        EXPECT_EQ(Edits::accepts(dragged, InsertPosition::before, 1), plain) << i;
        EXPECT_TRUE(Edits::accepts(dragged, InsertPosition::before, 0)) << i;
        EXPECT_TRUE(Edits::accepts(dragged, std::nullopt, 0)) << i;
    }
    EXPECT_TRUE(Edits::accepts(nullptr, InsertPosition::asChild, 1));
}

TEST_F(NestedList, AnEntryOfAnotherKindTakesNoExercise)
{
    open("A");
    OddExercise odd;
    odd.id = "O";
    odd.name = "O";
    list.push_back(odd);
    model->rebuild();
    EXPECT_EQ(role(rowOf("O"), NestedReorderableExerciseListModel::EntryKindRole).toString(), "unsupported");
    EXPECT_EQ(role(rowOf("O"), NestedReorderableExerciseListModel::NameRole).toString(), "Unsupported ");

    ExerciseListEdits<ExerciseRoutine>::Services services;
    services.showError = [this](const std::string &message) { errors.push_back(message); };
    ExerciseListEdits<ExerciseRoutine>::onReorder(list, {std::nullopt, 0}, {1, 0}, services, nullptr);
    EXPECT_EQ(shown(), "A O");
    EXPECT_EQ(errors, (std::vector<std::string>{"Can't move exercise to this location"}));
    // Positions outside the list change nothing and say nothing.
    ExerciseListEdits<ExerciseRoutine>::onReorder(list, {std::nullopt, 0}, {7, 0}, services, nullptr);
    ExerciseListEdits<ExerciseRoutine>::onReorder(list, {std::nullopt, 4}, {std::nullopt, 0}, services, nullptr);
    EXPECT_EQ(shown(), "A O");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(NestedList, RowsOpenLinesAndGapsOnlyWhileDragging)
{
    open("S(A B) W(C D) L(E F) G");
    std::vector<std::string> rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const NestedExerciseRow &row = model->row(i);
        rows.push_back(row.kind == NestedExerciseRow::Kind::card ? row.name.toStdString()
                                                                 : row.name.toStdString() + ":" + row.lineLabel.toStdString());
    }
    // Warm-up members are never listed; groups with members get no "Make to Superset" line.
    EXPECT_EQ(rows, (std::vector<std::string>{"S:???", "S", "A:???", "A", "B:???", "B", "B:Add to Superset", "W:???", "W",
                                              "L:???", "L", "E:???", "E", "F:???", "F", "F:Add to Alternative Exercise",
                                              "G:???", "G", "G:Make to Superset"}));
    const int makeG = rowOf("G", "Make to Superset");
    const int addToS = rowOf("B", "Add to Superset");
    using Role = NestedReorderableExerciseListModel::Role;
    EXPECT_EQ(role(makeG, Role::LineHeightRole).toInt(), 0);
    EXPECT_EQ(role(rowOf("W"), Role::SubtitleRole).toString(), "2 Exercises");

    // A plain exercise opens the lines and leaves its place empty.
    model->startDrag(rowOf("A"));
    EXPECT_EQ(role(makeG, Role::LineHeightRole).toInt(), 22);
    EXPECT_EQ(role(rowOf("G", "???"), Role::LineHeightRole).toInt(), 0);
    EXPECT_TRUE(role(rowOf("A"), Role::HiddenRole).toBool());
    EXPECT_FALSE(role(rowOf("B"), Role::HiddenRole).toBool());
    // Hovering a card opens a gap above it; leaving it closes the gap.
    model->hover(rowOf("G"));
    EXPECT_TRUE(role(rowOf("G", "???"), Role::GhostRole).toBool());
    model->leave(rowOf("G"));
    EXPECT_FALSE(role(rowOf("G", "???"), Role::GhostRole).toBool());
    // Leaving an inner line keeps its gap for the next target; a line of the last entry closes it.
    model->hover(addToS);
    model->leave(addToS);
    EXPECT_TRUE(role(addToS, Role::GhostRole).toBool());
    model->hover(makeG);
    model->leave(makeG);
    EXPECT_FALSE(role(makeG, Role::GhostRole).toBool());
    model->endDrag();

    // A superset leaves with its members and opens no line; a refused target shows no gap.
    model->startDrag(rowOf("S"));
    EXPECT_EQ(role(makeG, Role::LineHeightRole).toInt(), 0);
    EXPECT_TRUE(role(rowOf("A"), Role::HiddenRole).toBool());
    EXPECT_TRUE(role(addToS, Role::HiddenRole).toBool());
    model->hover(rowOf("E"));
    EXPECT_FALSE(model->willAccept(rowOf("E")));
    EXPECT_FALSE(role(rowOf("E", "???"), Role::GhostRole).toBool());
    model->endDrag();
    EXPECT_FALSE(role(rowOf("A"), Role::HiddenRole).toBool());
}

TEST_F(NestedList, BaseCardsShowTheRoundsTheyAreDoneFor)
{
    routine = std::make_shared<Routine>(Routine::empty());
    routine->workoutType = WorkoutType::CIRCUIT;
    routine->rounds = 5;
    open("A S(B C)");
    list[1]->sets = 3;
    model->rebuild();
    using Role = NestedReorderableExerciseListModel::Role;
    EXPECT_EQ(role(rowOf("A"), Role::SetCountOverwriteRole).toInt(), 5);
    EXPECT_EQ(role(rowOf("B"), Role::SetCountOverwriteRole).toInt(), 3);
    routine->workoutType = WorkoutType::SETS_AND_REPS;
    model->rebuild();
    EXPECT_FALSE(role(rowOf("A"), Role::SetCountOverwriteRole).isValid());
}

TEST_F(NestedList, DeletingAsksAndDissolvesSmallGroups)
{
    struct Case {
        const char *list;
        const char *deleted;
        bool confirm;
        DeleteExerciseQuestion question;
        const char *expected;
    };
    const std::string superset = "A Superset must have at least 2 exercises, when deleting this exercise the superset "
                                 "will be dissolved.";
    for (const Case &c :
         {Case{"S(A B) C", "A", true, {"Delete Exercise and dissolve Superset?", superset}, "B C"},
          Case{"S(A B C)", "A", true, {"Delete Exercise?", std::nullopt}, "S(B C)"},
          Case{"L(A B) C", "B", true,
               {"Delete Exercise and dissolve Alternative Exercise ?",
                "A Alternative Exercise  must have at least 2 exercises, when deleting this exercise the superset will "
                "be dissolved."},
               "A C"},
          Case{"S(A B) C", "S", true, {"Delete Exercise?", std::nullopt}, "C"},
          Case{"S(A B) C", "A", false, {"Delete Exercise and dissolve Superset?", superset}, "S(A B) C"}}) {
        questions.clear();
        confirmDeletes = c.confirm;
        open(c.list);
        model->remove(rowOf(c.deleted));
        drainEvents();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.front(), c.question) << c.list << " " << c.deleted;
        EXPECT_EQ(shown(), c.expected) << c.list << " " << c.deleted;
        EXPECT_FALSE(model->busy());
    }
}

TEST_F(NestedList, TappingACardOpensItsEditorAndKeepsTheSavedForm)
{
    routine = std::make_shared<Routine>(Routine::empty());
    open("A S(B C) W(D E) L(F G)");
    list[1]->sets = 4;
    model->rebuild();
    editors.answer = [](const ExerciseEditorRequest &request) -> std::optional<ExerciseHandle> {
        ValuePtr<ExerciseRoutine> saved = request.exercise.planCopy();
        saved->name += "'";
        return ExerciseHandle::plan(saved);
    };
    for (const char *name : {"C", "S", "W", "L", "A"}) {
        model->edit(rowOf(name));
        drainEvents();
    }
    EXPECT_EQ(shown(), "A' S'(B C') W'(D E) L'(F G)");
    ASSERT_EQ(editors.opened.size(), 5u);
    const auto &member = editors.opened[0];
    EXPECT_EQ(member.page, ExerciseEditorRequest::Page::baseExercise);
    EXPECT_TRUE(member.inSuperset);
    EXPECT_EQ(member.rounds, 4);
    EXPECT_EQ(member.routine, routine);
    EXPECT_EQ(editors.opened[1].page, ExerciseEditorRequest::Page::superset);
    EXPECT_EQ(editors.opened[1].routine, routine);
    // A warm-up block's editor runs without the routine.
    EXPECT_EQ(editors.opened[2].page, ExerciseEditorRequest::Page::superset);
    EXPECT_EQ(editors.opened[2].routine, nullptr);
    EXPECT_EQ(editors.opened[3].page, ExerciseEditorRequest::Page::alternatives);
    EXPECT_TRUE(editors.opened[3].allowSupersets);
    EXPECT_FALSE(editors.opened[4].inSuperset);

    // Closing without saving keeps the entry.
    editors.answer = [](const auto &) { return std::nullopt; };
    model->edit(rowOf("A'"));
    drainEvents();
    EXPECT_EQ(shown(), "A' S'(B C') W'(D E) L'(F G)");
}

TEST_F(NestedList, TheReorderIconOnlyTellsHowToMove)
{
    open("A B");
    model->showReorderHint();
    EXPECT_EQ(snacks, (std::vector<QString>{"Tap and hold to rearrange exercises"}));
    EXPECT_FALSE(model->dragging());
    EXPECT_EQ(shown(), "A B");
}

TEST_F(NestedList, AnEmptyListHasNoTargets)
{
    open("");
    EXPECT_TRUE(model->isEmpty());
    EXPECT_EQ(model->rowCount(), 0);
}

} // namespace
