#pragma once

#include "backend/json.h"

#include <cstdint>
#include <string>

namespace movara::seed {

/// The stored row of a started personal program, as the server writes what its generator answered (the
/// generator's `answer`, whose "schedule" is the program): the operation's columns, with everything else the
/// generator said carried in "extras", for the account `uid` in the organisation, started at `startedAtMs`.
backend::Json personalProgramRow(const backend::Json &answer, const backend::Json &questionnaire, const std::string &uid,
                                 const std::string &organizationId, int64_t startedAtMs);

} // namespace movara::seed
