#pragma once

#include <QStringList>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class PersonalRecords;

/// The personal records a set of a running exercise would beat, as label texts, the most important first.
/// The set is compared with the other sets of its exercise and with the records stored before this workout;
/// without stored records (the first workout of a preset) it earns none.
QStringList evaluateSetPrLabels(const ExerciseSet &set, const BaseExerciseWorkout &exercise,
                                const PersonalRecords *records);

} // namespace movara
