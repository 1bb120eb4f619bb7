#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <string>
#include <vector>

namespace movara {

class WorkoutThread;

/// Writes the running workout's thread as the text of the unfinished-workout record, the same bytes as
/// `thread.toJson().dump()`. A ride adds a machine sample a second and stores itself every few seconds;
/// converting an hour of samples again on every store cost more than writing the file, so the text of the
/// samples already written is kept, and only samples added since are converted. Should any kept sample
/// differ from the workout's (a changed or removed sample, another workout), the kept text is dropped and
/// made again.
class UnfinishedWorkoutText {
public:
    /// The thread's record text. The thread is left as it was (its samples are lent out while its other
    /// fields are converted).
    std::string write(WorkoutThread &thread);

private:
    std::vector<FtmsWorkoutDataPoint> m_written;
    /// The JSON texts of m_written, comma-separated, without the brackets.
    std::string m_text;
};

} // namespace movara
