#include "components/pages/coach-dashboard/content-libraries-gallery.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"
#include "components/pages/create-routine-page/exercise-library-picker.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// The sample libraries (their first template is the plain "Pull-Up", id "t1") over real dialogs.
struct LibraryHarness {
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
    coaching::ContentLibraryServices services() { return coaching::sampleContentLibraryServices(&dialogs, &snackbars, &feedback); }
};

ValuePtr<ExerciseRoutine> libraryPlain(const std::string &name)
{
    BaseExerciseRoutine exercise;
    exercise.id = "id-" + name;
    exercise.name = name;
    return exercise;
}

TEST(ExerciseLibraryPanel, ATappedOrDraggedTemplateJoinsTheListAsACopy)
{
    LibraryHarness harness;
    ExerciseRoutineList exercises{libraryPlain("A")};
    ExerciseDragListState state(exercises, nullptr, {}, {});
    EditExerciseDragListModel list(&state, false, true);
    ExerciseLibraryPanelViewModel panel(harness.services(), &state, true);
    EXPECT_EQ(panel.tabTitles(), (QStringList{"Exercise Library", "Exercise Templates"}));
    ASSERT_NE(panel.templates(), nullptr);
    drainEvents();
    ASSERT_GT(panel.templates()->list()->rowCount(), 0);

    panel.templates()->list()->tapRow(0);
    drainEvents();
    ASSERT_EQ(exercises.size(), 2u);
    EXPECT_EQ(exercises[1]->name, "Pull-Up");
    EXPECT_NE(exercises[1]->id, "t1");

    // The row's drag payload let go in the gap in front of "A".
    list.dropOnGap(0, panel.templates()->list()->dragDataAt(0));
    drainEvents();
    ASSERT_EQ(exercises.size(), 3u);
    EXPECT_EQ(exercises[0]->name, "Pull-Up");
    EXPECT_NE(exercises[0]->id, "t1");
    EXPECT_NE(exercises[0]->id, exercises[2]->id);
}

TEST(ExerciseLibraryPanel, WithoutTemplatesItIsThePresetLibraryAlone)
{
    LibraryHarness harness;
    ExerciseRoutineList exercises;
    ExerciseDragListState state(exercises, nullptr, {}, {});
    ExerciseLibraryPanelViewModel panel(harness.services(), &state, false);
    EXPECT_EQ(panel.templates(), nullptr);
    EXPECT_TRUE(panel.tabTitles().isEmpty());
    ASSERT_NE(panel.presets(), nullptr);
    drainEvents();
    // Rows drag into the list.
    EXPECT_TRUE(panel.presets()->list()->dragDataAt(0).isValid());
}

TEST(ExerciseLibraryPicker, TheTemplatePickerHandsOverTheTemplateItselfAndCloses)
{
    LibraryHarness harness;
    auto picked = pickFromExerciseLibrary(harness.stack, ExerciseLibraryPickerViewModel::Library::templates, harness.services());
    drainEvents();
    ASSERT_EQ(harness.stack.count(), 1);
    auto *body = qobject_cast<ExerciseLibraryPickerViewModel *>(
        harness.stack.data(harness.stack.index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->title(), "Select Exercise Template");
    ASSERT_NE(body->templates(), nullptr);
    body->templates()->list()->tapRow(0);
    drainEvents();
    ASSERT_TRUE(picked.isFinished());
    ASSERT_TRUE(picked.result().has_value());
    EXPECT_EQ(picked.result()->id(), "t1");
    EXPECT_EQ(harness.stack.count(), 0);
}

TEST(ExerciseLibraryPicker, ClosingWithoutAChoiceGivesNothing)
{
    LibraryHarness harness;
    auto picked = pickFromExerciseLibrary(harness.stack, ExerciseLibraryPickerViewModel::Library::saved, harness.services());
    drainEvents();
    ASSERT_EQ(harness.stack.count(), 1);
    auto *body = qobject_cast<ExerciseLibraryPickerViewModel *>(
        harness.stack.data(harness.stack.index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->title(), "Select Exercise from Library");
    EXPECT_NE(body->saved(), nullptr);
    body->close();
    drainEvents();
    ASSERT_TRUE(picked.isFinished());
    EXPECT_FALSE(picked.result().has_value());
    EXPECT_EQ(harness.stack.count(), 0);
}

} // namespace
