#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/tutor.model.h"

#include <QFuture>
#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

// Helpers shared by the editors and players: uploading the local media of presets, routines and lectures
// before they are saved, and flattening a routine's exercises.
namespace movara::content {

using Progress = std::function<void(double)>;

/// Uploads the preset's local preview (a linked video needs none) and points its preview fields at it.
QFuture<void> uploadExercisePresetPreview(std::shared_ptr<ExercisePreset> preset, Progress onProgress);
/// Every preset's preview and every progression's, side by side; fails with the first failure once all ended.
QFuture<void> uploadExercisePresetPreviews(const std::vector<std::shared_ptr<ExercisePreset>> &presets, Progress onProgress);
QFuture<void> uploadRoutineThumbnail(std::shared_ptr<Routine> routine, Progress onProgress);
QFuture<void> uploadLectureAttachment(std::shared_ptr<Tutor> lecture, Progress onProgress);

/// The single exercises of the list in order, supersets and alternatives opened up.
std::vector<BaseExerciseRoutine *> getAllBaseExercisesFromExercises(const ExerciseRoutineList &exercises);

/// Where the pointer holds a dragged routine: 10 pixels right of its left edge, on its top edge.
QPointF myPointerDragAnchorStrategy();

} // namespace movara::content
