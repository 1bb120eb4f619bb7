#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara::equipment_questions {

// The equipment answer ("equipment" in the answer map) as the preset page and its follow-up page change it.
// Each function works on the whole answer map in place and writes only what it names.

/// Before the first build of an equipment page: an older bare list under "equipment" becomes
/// {"equipment": list}, a missing "equipment" an empty map. A value of any other kind is left as it is and
/// answers nothing. Returns whether "equipment" is a map afterwards.
bool normaliseEquipment(Json &answers);

/// The preset page's first build: normalises, and when "equipment.presets" is missing writes the five
/// built-in presets once. An older choice "equipmentPreset" of 1 to 4 then becomes the selected preset,
/// holding the equipment chosen so far; 0 (Gym) and anything else carry nothing over. A presets list that is
/// there, even an empty one, is never seeded again.
void preparePresets(Json &answers);

/// The user picked a preset: its equipment becomes the answer and its name the selected preset.
void choosePreset(Json &answers, const Json &preset);

/// A follow-up answer for one name: the answer list and the selected preset's list each decide on their own,
/// dropping every occurrence of the name when they hold it and appending it otherwise. A selected preset
/// that is no longer saved leaves only the answer list changed.
void toggleFollowupEquipment(Json &answers, const std::string &name);

/// The stick question stores its option index (0 "No", 1 "Yes") and never an equipment name.
void setHasStick(Json &answers, int option);

/// Whether the answer list holds the name.
bool holdsEquipment(const Json &answers, const std::string &name);

/// The no-weights warning follows the follow-up page while the chosen equipment holds no weights, main lifts
/// are a goal and at least one lift is chosen.
bool showNoWeightsForMainLiftsWarning(const Json &answers);

/// Which questions the follow-up page asks for a built-in preset index (the built-in preset the chosen
/// equipment amounts to); none asks the gym questions.
enum class EquipmentQuestionSet { gym, calisthenics, household };
EquipmentQuestionSet questionSetFor(std::optional<int> preset);

} // namespace movara::equipment_questions
