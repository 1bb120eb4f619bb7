#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

class AbilityConfig;

/// Why an ability is not trained, and the user's overrides of the generator's exclusions.
namespace abilityInclusion {

enum class Status {
    Included,
    ManuallyExcluded, ///< the user removed every exercise
    LowRatio,         ///< no volume although exercises are available
    NoExercises,      ///< no volume and no exercise available
    ZeroVolume,       ///< the volume was set to 0 by hand
};

/// The user emptied a selection that was theirs: nothing is scheduled for the ability.
bool isManuallyExcluded(const AbilityConfig &config);
/// The status line of the combined card.
Status combinedStatus(const AbilityConfig &config);
/// The status line of the per-phase card: only the missing volume.
Status phaseStatus(const AbilityConfig &config);
/// Whether the combined card locks its volume block: an exclusion of the generator, "manual" included, or
/// of the user.
bool isExcluded(const AbilityConfig &config);

enum class Card { None, Excluded, Overridden };
struct CardChoice {
    Card card = Card::None;
    std::string reason;
};
/// The card under the combined card's header; "manual" shows none.
CardChoice cardFor(const AbilityConfig &config);
/// Whether including anyway must be confirmed first.
bool includeNeedsConfirmation(const std::string &reason);

/// Marks every configuration of the ability as included despite the reason.
void includeAnyway(const std::vector<AbilityConfig *> &configs, const std::string &reason);
/// Takes the override back in every configuration of the ability.
void removeOverride(const std::vector<AbilityConfig *> &configs, const std::string &reason);

} // namespace abilityInclusion
} // namespace movara
