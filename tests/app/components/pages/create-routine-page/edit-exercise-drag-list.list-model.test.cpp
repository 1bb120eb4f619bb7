#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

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
enum class Target { gap, card, end };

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
                    LibraryDropCase{"aForeignPayloadChangesNothing", Payload::foreign, Target::gap, 2, "A,B"}),
    [](const auto &info) { return std::string(info.param.tag); });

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
