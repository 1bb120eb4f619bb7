#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/tutor.model.h"

#include <QFuture>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class PresetCache;
}

// Helpers shared by the editors and players: putting a catalogue exercise into a slot, uploading the local
// media of presets, routines and lectures before they are saved, and flattening a routine's exercises.
namespace movara::content {

/// The slot rebuilt from the newest cached copy of the preset (loaded when missing): the preset's values over
/// the slot's, the slot's own timings kept field by field, the preset's progressions (none clears the slot's),
/// linked to the preset and counted in seconds for a static one. Any routine kind comes back as a plain routine
/// exercise; a performed one gets its progression selected. Without a preset, a non-empty custom name turns the
/// slot into a custom exercise in place; an empty one leaves it as it is.
QFuture<std::shared_ptr<BaseExerciseRoutine>> applyPreset(PresetCache &presets, std::shared_ptr<BaseExerciseRoutine> exercise,
                                                          std::shared_ptr<const ExercisePreset> preset,
                                                          const std::optional<std::string> &customName = std::nullopt);
QFuture<std::shared_ptr<BaseExerciseWorkout>> applyPreset(PresetCache &presets, std::shared_ptr<BaseExerciseWorkout> exercise,
                                                          std::shared_ptr<const ExercisePreset> preset,
                                                          const std::optional<std::string> &customName = std::nullopt);
/// For builders that hold the preset already: the cached copy without loading, the preset's timings and
/// progressions taken only where it has them, the base writer for every routine kind, no progression selected.
BaseExerciseRoutine applyPresetSync(const PresetCache &presets, const BaseExerciseRoutine &exercise, const ExercisePreset &preset);
BaseExerciseWorkout applyPresetSync(const PresetCache &presets, const BaseExerciseWorkout &exercise, const ExercisePreset &preset);

using Progress = std::function<void(double)>;

/// Uploads the preset's local preview (a linked video needs none) and points its preview fields at it.
QFuture<void> uploadExercisePresetPreview(std::shared_ptr<ExercisePreset> preset, Progress onProgress);
/// Every preset's preview and every progression's, side by side; fails with the first failure once all ended.
QFuture<void> uploadExercisePresetPreviews(const std::vector<std::shared_ptr<ExercisePreset>> &presets, Progress onProgress);
QFuture<void> uploadRoutineThumbnail(std::shared_ptr<Routine> routine, Progress onProgress);
QFuture<void> uploadLectureAttachment(std::shared_ptr<Tutor> lecture, Progress onProgress);

/// Copies the prescription's programming onto the exercise's own behaviour (and the selected level's, which
/// would otherwise stand in for it), its rest into the exercise's timings and its set count into the planned
/// sets. The exercise keeps its progressive-overload choice and nothing is shared with the prescription.
void applyPrescription(BaseExerciseRoutine &exercise, const ExerciseBehavior &prescription);
/// The same for a performed exercise, whose logged sets are brought to the count: whole left and right
/// pairs are added or dropped from the end.
void applyPrescription(BaseExerciseWorkout &exercise, const ExerciseBehavior &prescription);
/// Drops the performed exercise's last sets until it has count of them, a left and right pair counted once.
void trimLoggedSets(BaseExerciseWorkout &exercise, int64_t count);
/// The position of the first logged entry that trimLoggedSets(count) would drop; the number of entries when
/// it drops none.
std::size_t firstLoggedEntryBeyond(const BaseExerciseWorkout &exercise, int64_t count);

/// The single exercises of the list in order, supersets and alternatives opened up.
std::vector<BaseExerciseRoutine *> getAllBaseExercisesFromExercises(const ExerciseRoutineList &exercises);

/// Where the pointer holds a dragged routine: 10 pixels right of its left edge, on its top edge.
QPointF myPointerDragAnchorStrategy();

} // namespace movara::content
