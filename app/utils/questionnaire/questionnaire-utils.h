#pragma once

#include "models/json.h"
#include "models/questionnaire-weekdays.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::questionnaire {

// Readers of the questionnaire answer map. Absent, null and a missing section all read as "not answered";
// numbers may come back from a JSON round trip as integers or as reals, and both are accepted. None of them
// writes into the map except getEquipment (and the predicates built on it), which rewrites the older form of
// "equipment" in place.

using movara::getCustomSplitCorrected;
using movara::getScheduleWeekdays;
using movara::hasCustomSplit;

/// Workouts per week: the weekly count (stored minus one) when the user gave one, else the training days of
/// the split or the chosen weekdays; none when neither is answered.
std::optional<int64_t> getWorkoutFrequency(const Json &questionnaire);
/// Workout minutes (30 + 15 per step); none unless the user chose a duration and the program holds general
/// training.
std::optional<int64_t> getWorkoutDurationInt(const Json &questionnaire);
/// Whether the goals ask for general training beside mobility and handstand practice.
bool hasGeneralConditioning(const Json &questionnaire);
/// The chosen calisthenics skill keys; empty when not answered.
std::vector<std::string> getSelectedSkills(const Json &questionnaire);
/// The chosen goal keys; empty when not answered.
std::vector<std::string> getPriorities(const Json &questionnaire);

/// The chosen equipment names. A bare list stored under "equipment" (the older form) is first rewritten into
/// {"equipment": list} in the caller's map. A value of any other kind is logged as "Error getting equipment"
/// and read as none, leaving the map as it is.
std::optional<std::vector<std::string>> getEquipment(Json &questionnaire);
/// The user's saved presets, each {"name", "equipments"}; empty when none.
std::vector<Json> getEquipmentPresets(const Json &questionnaire);
/// The saved preset named by "selectedPreset"; none when there is no such preset.
const Json *getSelectedEquipmentPresetMap(const Json &questionnaire);
/// The five built-in presets, new maps on every call, so callers may change them.
Json getDefaultEquipmentPresets();
/// Which built-in preset (0 Gym to 4 No Equipment) the chosen equipment amounts to; none when it is no preset.
std::optional<int> getSelectedEquipmentPreset(const Json &questionnaire);
/// Whether every required name is among the names.
bool containsAll(const std::vector<std::string> &names, const std::vector<std::string> &required);

// What the chosen names hold as they are, without expanding machines into their stations.
bool hasPullUpBarOrRings(Json &questionnaire);
bool hasTopCableOrLatPulldown(Json &questionnaire);
bool hasDumbbellOrKettlebellAndFlatBench(Json &questionnaire);
bool hasBarbellAndFlatBench(Json &questionnaire);
bool hasBarbell(Json &questionnaire);
/// Reads the map form only.
bool hasWeightsAvailable(const Json &questionnaire);

/// Mobility is a goal.
bool hasMobility(const Json &questionnaire);
/// Calisthenics skills are a goal and handstand one of them.
bool hasSkill(const Json &questionnaire);
/// Calisthenics skills are a goal and handstand or handstand push-ups among them.
bool hasHandstand(const Json &questionnaire);
/// One of the partner's strength stations is among the chosen equipment.
bool hasStrengthStations(Json &questionnaire);
// When mobility and handstand are practised. An unanswered day choice counts as daily; a single workout
// practises them inside that workout only.
bool hasMobilityOnWorkoutDays(const Json &questionnaire, bool isSingleWorkout = false);
bool hasMobilityOnOffDays(const Json &questionnaire, bool isSingleWorkout = false);
bool hasHandstandOnWorkoutDays(const Json &questionnaire, bool isSingleWorkout = false);
bool hasHandstandOnOffDays(const Json &questionnaire, bool isSingleWorkout = false);
/// The chosen mobility minutes as text ("10"); none unless the user set the length.
std::optional<std::string> getMobilityDuration(const Json &questionnaire);
/// 0 without the mobility goal; none while the program chooses the length.
std::optional<int64_t> getMobilityDurationInt(const Json &questionnaire);
/// 0 without handstand practice; none while the program chooses the length.
std::optional<int64_t> getHandstandDurationInt(const Json &questionnaire);
/// The chosen main lift keys; empty when not answered.
std::vector<std::string> getMainLiftSelected(const Json &questionnaire);
// The stored keys as titles in the current language, a key without a title as it is, order kept.
std::vector<std::string> getMainLiftTitle(const Json &questionnaire);
std::vector<std::string> getPrioritiesTitle(const Json &questionnaire);
std::vector<std::string> getSelectedSkillsTitle(const Json &questionnaire);

/// The questionnaires whose "schedule" → "duration" options differ in length.
enum class QuestionnaireKind { program, handstand, mobility };
/// The minutes of the stored duration option for the questions that wrote it; none when not answered.
std::optional<double> getScheduleDurationMinutes(const Json &questionnaire, QuestionnaireKind kind);

} // namespace movara::questionnaire
