#pragma once

// How the App opens the editors of one exercise: below 1200 pixels of window width as a full page, from
// 1200 on in an inset dialog; the future holds what the editor saved, or none when the user left it.

#include "components/pages/create-routine-page/exercise-editor.services.h"

#include <QFuture>

#include <functional>
#include <optional>

namespace movara {

class CommonDialogs;
class DialogStack;
class ExerciseLibraryPanelViewModel;
class PresetCache;

struct ExerciseEditorEnvironment {
    DialogStack *stack = nullptr;
    std::function<qreal()> windowWidth;
    /// Asked for each editor opened; the editors' own lists and menus open editors through it again.
    std::function<ExerciseEditorServices()> services;
    /// The library beside a wide exercise list, adding to that list; none where the App offers no library.
    std::function<ExerciseLibraryPanelViewModel *(ExerciseDragListState *list, QObject *parent)> makeLibraryPanel;
    /// Keeps what the services point to alive with the environment.
    std::shared_ptr<void> keep;
};

/// What the editors' services are made of, from the App or a gallery.
struct ExerciseEditorBasics {
    CommonDialogs *dialogs = nullptr;
    /// The preset cache: the preset row, and filling an exercise from a preset.
    std::function<PresetCache &()> presets;
    std::function<void(QObject *context, std::function<void()> changed)> followPresets;
    std::function<std::optional<std::string>()> userId;
    std::function<QFuture<std::shared_ptr<const ExercisePreset>>()> pickPreset;
    std::function<QFuture<std::optional<AddExerciseMenuServices::NewExerciseChoice>>()> selectExercise;
    std::function<QFuture<std::optional<DragListExercise>>()> selectTemplate;
    std::function<QFuture<std::optional<DragListExercise>>()> selectSavedExercise;
    std::function<void()> fetchPrescriptions;
    EditBaseExerciseProgressionInputViewModel::EditProgression editProgression;
    PrescriptionFormSetup prescription;
    std::function<void(const QString &message)> showSnackBar;
    bool isDevUser = false;
    bool isCoachingPlatform = true;
};

/// An environment whose editors open in the stack and are served from the basics.
std::shared_ptr<ExerciseEditorEnvironment> makeExerciseEditorEnvironment(DialogStack &stack, std::function<qreal()> windowWidth,
                                                                         ExerciseEditorBasics basics);

/// Whether an editor opens in the inset dialog rather than as a full page.
bool exerciseEditorOpensInDialog(qreal windowWidth);

QFuture<std::optional<DragListExercise>> openExerciseEditorPage(const ExerciseEditorEnvironment &environment,
                                                                const DragListEditorRequest &request, bool alwaysFullPage = false);

} // namespace movara
