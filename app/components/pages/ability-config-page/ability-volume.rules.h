#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace movara {

class AbilityConfig;
class ProgramAbility;
class ProgramAbilityCategory;

/// The rules of the volume sliders: what a move writes into the configuration it edits, how many steps a
/// slider has, and how a category's new total is shared out to its abilities.
namespace abilityVolume {

/// A stored week count of 0 would make every per-week figure undefined; it reads as one week.
int64_t effectiveWeekCount(std::optional<int64_t> weekCount);
/// Half-set positions: twice the maximum, at least one.
int sliderDivisions(int64_t maxTotalVolume);
/// The total's sets per week as shown in the inline header.
double weeklySets(const AbilityConfig &config, std::optional<int64_t> weekCount);
/// The sets per week as the collapsible slider's header shows them: rounded, halves away from zero.
int64_t roundedWeeklySets(const AbilityConfig &config, std::optional<int64_t> weekCount);
/// Whether the configuration has a chosen exercise, without which its slider is locked.
bool hasSelectedOptions(const AbilityConfig &config);

/// A move of the inline section's slider: the whole sets, always marked as set by hand.
void moveInlineVolume(AbilityConfig &config, double position);
/// A move of the collapsible slider: the whole sets, marked as set by hand unless they equal the calculated
/// total, where the mark stays as it was.
void moveVolumeSlider(AbilityConfig &config, double position);
/// Back to the calculated total; the hand-set mark is cleared.
void resetToCalculatedVolume(AbilityConfig &config);
/// Whether the collapsible slider offers its reset.
bool canResetVolume(const AbilityConfig &config);

/// One phase key of an ability of a program: its weekly sets (no fallback to "default").
double programAbilityVolume(const ProgramAbility &ability, std::string_view phaseKey);
/// Twice the maximum truncated, at least one.
int programAbilitySliderDivisions(double maxVolume);
/// The phase's own chosen exercises, else the "default" ones.
bool programAbilityHasSelection(const ProgramAbility &ability, std::string_view phaseKey);
/// The least weekly volume the generator keeps, when the shown volume is below it (and above 0).
std::optional<double> tooLowVolumeMinimum(const ProgramAbility &ability, std::string_view phaseKey, int64_t phaseDays);
void moveProgramAbilityVolume(ProgramAbility &ability, std::string_view phaseKey, double position);

/// Steps of half a set, or none when the maximum allows no whole step.
std::optional<int> categorySliderDivisions(double totalMaxVolume);
/// Shares the new weekly total out to the category's abilities in proportion to the volumes they had when
/// the page opened, capped at each ability's maximum; what the caps hold back is handed out in half sets to
/// those below their cap. Without any such volume the shares are undefined, and nothing changes.
void distributeCategoryVolume(ProgramAbilityCategory &category, std::string_view phaseKey, double newTotal);

} // namespace abilityVolume
} // namespace movara
