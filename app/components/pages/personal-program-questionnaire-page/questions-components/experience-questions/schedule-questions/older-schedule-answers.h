#pragma once

#include "models/json.h"

#include <QStringList>

namespace movara::questions_components {

// The older schedule questions: their fixed English texts and the rules where they differ from the current
// questions, whose readers and writers they share otherwise.

/// "Mo" to "Su", the same in every language.
QStringList olderWeekdayLabels();

/// A tap on either half of the mode switch: always marks the schedule as changed by hand, and stores the
/// mode only where there is a schedule.
void chooseFrequencyMode(Json &answers, bool useFrequency);

/// The split is left to the program or one is stored.
bool splitAnswered(const Json &answers);
/// The duration is left to the program or one is stored.
bool durationAnswered(const Json &answers);
/// The workout lengths take a tap only while the user said they choose the length themselves.
bool durationOptionsTakeTaps(const Json &answers);

} // namespace movara::questions_components
