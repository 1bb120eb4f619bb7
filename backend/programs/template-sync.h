#pragma once

#include "backend/json.h"

namespace movara::backend::programs {

/// Brings a running program's phases in line with the template phases it carries, as a coach changed them:
/// a phase whose plan differs from its template is planned as the template says from its first day after the
/// last done one, the days up to that one kept as they are; template phases the program lacks are added, and
/// running phases the template no longer has are dropped unless they hold a done day. The answer is
/// {"changed", "phases" (only when changed), "startedAt" (the program's own, when it has one)}.
Json syncScheduleFromTemplate(const Json &schedule);

} // namespace movara::backend::programs
