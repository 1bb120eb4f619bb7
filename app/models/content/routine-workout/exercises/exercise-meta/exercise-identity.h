#pragma once

#include "models/localization-map.model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// The keys that a catalogue preset and every exercise kind share. Both derive from it virtually, so a base
/// exercise, which is both, holds each of them once: what its reader fills, its writer writes and either
/// side's accessors return.
class ExerciseIdentity {
public:
    ExerciseIdentity() = default;
    ExerciseIdentity(const ExerciseIdentity &) = default;
    ExerciseIdentity(ExerciseIdentity &&) noexcept = default;
    // Copied, never moved, on assignment: a base exercise reaches this base on two paths and its defaulted
    // assignment assigns it once per path, so a move on the first path would leave nothing for the second.
    ExerciseIdentity &operator=(const ExerciseIdentity &) = default;

    std::string id;
    /// The stored name; the kinds' localizedName() is what views show and writers write.
    std::string name;
    std::optional<LocalizationMap> nameLocalized;
    std::optional<std::string> exerciseStatusId;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<std::string> organizationId;
};

} // namespace movara
