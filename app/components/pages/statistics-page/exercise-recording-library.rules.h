#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::statistics {

/// Under this screen width the recording grid counts as on a small screen.
inline constexpr double kRecordingGridSmallScreen = 992;
/// A fetch starts when the page's column is scrolled to within this many pixels of its end.
inline constexpr double kRecordingPagingDistance = 100;

/// One card of the recording grid: a set with a video and the entry it belongs to.
struct RecordedSet {
    std::shared_ptr<BaseExerciseWorkout> entry;
    size_t setIndex = 0;
    const ExerciseSet &set() const { return entry->sets[setIndex]; }
};

/// The sets with a video, entry by entry and set by set; a set naming a local file only when the file still
/// exists.
std::vector<RecordedSet> recordedSets(const std::vector<std::shared_ptr<BaseExerciseWorkout>> &entries,
                                      const std::function<bool(const FileAttachment::LocalFile &)> &fileExists);

/// Columns of the grid: the width over 160 on small screens, over 420 on wider ones; at least one.
int recordingGridColumns(double screenWidth);

/// Cards shown: all, or at most two rows in the preview.
int shownRecordingCount(int cards, int columns, bool isPreview);

/// The status chips of a card, in order, as maps of "text" and "style" ("accent", "neutral", "success").
QVariantList recordingChips(const ExerciseSet &set, const BaseExerciseWorkout &entry,
                            const std::optional<std::string> &signedInUid, bool isCoachingPlatform);

/// The caption's right side: the repetitions as a whole number (or "-"), a space and the unit label.
QString recordingRepsText(const ExerciseSet &set, BaseExerciseWorkout &entry);

} // namespace movara::statistics
