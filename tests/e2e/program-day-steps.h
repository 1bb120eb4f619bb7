#pragma once

#include "road-steps.h"

namespace movara::test_support {

/// The routine every training day of `storeProgramDayWithAbilityAndEvolutions`'s program names.
inline constexpr const char *kProgramDayRoutineId = "road-push-day";
/// The evolution of that program whose conditions are all met: the program page lists it.
inline constexpr const char *kReadyEvolutionId = "road-evolution-ready";

/// Stores the signed-in user's started personal program as the generator makes it of `questionnaire`, with
/// every training day on one routine of the server's: a warm-up block with an alternative block, an incline
/// press that the program's volume configuration governs (push-ups are its other option) and an inverted row.
/// The press carries an evolution of the older scheme that is not yet due; the program holds two of the
/// newer scheme, one due (it replaces the row) and one not (it replaces the press), over one fulfilled and
/// one open condition.
bool storeProgramDayWithAbilityAndEvolutions(const backend::Json &questionnaire);

} // namespace movara::test_support
