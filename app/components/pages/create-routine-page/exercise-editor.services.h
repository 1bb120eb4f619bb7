#pragma once

#include "blocs/exercise-drag-list.state.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"
#include "components/pages/edit-prescription-page/prescription-form.view-model.h"
#include "components/shared/nested-reorderable-exercise-list.component.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class ExercisePreset;

/// What the add-exercise menu opens and asks beyond itself.
struct AddExerciseMenuServices {
    /// A choice of the "Select an Exercise" page: a preset, or a new exercise named by the search text.
    struct NewExerciseChoice {
        std::shared_ptr<const ExercisePreset> preset;
        QString name;
    };
    /// The exercise library page; none when it closed without a choice.
    std::function<QFuture<std::optional<NewExerciseChoice>>()> selectExercise;
    /// The organisation's saved exercises; none without a choice.
    std::function<QFuture<std::optional<DragListExercise>>()> selectSavedExercise;
    /// The template library; the template itself, none without a choice.
    std::function<QFuture<std::optional<DragListExercise>>()> selectTemplate;
    std::function<QFuture<DragListExercise>(DragListExercise blank, std::shared_ptr<const ExercisePreset> preset)> applyPreset;
    /// Pushes the editor page; settles with what it saved.
    std::function<QFuture<std::optional<DragListExercise>>(const DragListEditorRequest &request)> openEditor;
    std::function<void(const QString &title, const QString &text)> showHelp;
    std::function<void(const QString &message)> showError;
    /// Build-wide switches.
    bool isCoachingPlatform = true;
    bool exerciseTemplatesEnabled = true;
};

/// What the editors of one exercise read, ask and open beyond themselves.
struct ExerciseEditorServices {
    std::function<std::optional<std::string>()> userId;
    /// "Save changes?": true for Save, false for Discard, none when dismissed.
    std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
    /// A question with Cancel and Confirm: true only for Confirm.
    std::function<QFuture<std::optional<bool>>(const QString &title)> confirm;
    /// The preset picker of the base editor; null when it closed without a choice.
    std::function<QFuture<std::shared_ptr<const ExercisePreset>>()> pickPreset;
    std::function<QFuture<DragListExercise>(DragListExercise exercise, std::shared_ptr<const ExercisePreset> preset)> applyPreset;
    /// Loads the organisation's prescriptions for the prescription picker; not awaited.
    std::function<void()> fetchPrescriptions;
    /// The cached preset by id, loaded when missing; null when there is none.
    std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
    std::function<void(QObject *context, std::function<void()> changed)> followPresets;
    /// The preset editor on one progression level; none leaves the progression card read-only.
    EditBaseExerciseProgressionInputViewModel::EditProgression editProgression;
    /// The prescription form's units and selector; behaviour, exercise and flags are the editor's.
    PrescriptionFormSetup prescription;
    bool isCoachingPlatform = true;
    bool isDevUser = false;
    /// The member lists of the group editors.
    ExerciseDragListState::Services memberList;
    NestedReorderableExerciseListModel::Services nestedList;
    AddExerciseMenuServices addMenu;
};

namespace exerciseeditors {

/// A copy through the kind's own writer and reader, so that every kind keeps its own fields.
DragListExercise copyOf(const DragListExercise &exercise);
/// Whether an edited exercise still equals what its editor opened: by the sameness rule of its kind (base,
/// superset or alternatives, plan or log form); exercises of different kinds differ.
bool isSameEditedExercise(const DragListExercise &a, const DragListExercise &b);
/// The name shown for an exercise: the current language's, else the plain one.
QString displayedName(const DragListExercise &exercise);
/// A group editor's leaving: at once without a change, else once the user confirmed the question.
void leaveGroupEditor(const QObject *editor, bool changed, const ExerciseEditorServices &services, const QString &question,
                      std::function<void()> leave);

} // namespace exerciseeditors
} // namespace movara
