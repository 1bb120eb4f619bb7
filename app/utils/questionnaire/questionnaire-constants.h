#pragma once

#include "models/json.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara::questionnaire {

/// The answers a flow starts from when none are stored. Every read hands out a new copy: a flow edits its
/// map in place, and a shared default would carry one run's answers into the next run, a coach's run for
/// another client or the next user after sign-out.
Json startingQuestionnaire();
/// The answer blocks that the starting answers share with the workout generator's: every muscle group
/// weighted alike (calves not at all), every mobility area at its middle priority, and every skill test
/// present and unanswered.
Json evenMuscleGroupPriorityRatio();
Json defaultMobilityPriority();
Json unansweredSkillStatus();

/// Equipment names with the names each provides, in the table's order; a name without a row provides only
/// itself.
using EquipmentRows = std::vector<std::pair<std::string, std::vector<std::string>>>;
const EquipmentRows &combinationEquipmentValues();
/// The names a name provides, itself first; only itself without a row.
std::vector<std::string> combinationEquipmentOf(const std::string &name);
/// The names with everything they provide, recursively and without repeats, in the order first reached.
std::vector<std::string> expandEquipment(const std::vector<std::string> &names);

/// Equipment names with the path of their picture among the App's image assets.
const std::vector<std::pair<std::string, std::string>> &equipmentAssetMap();
/// The picture of a name; none for a name without a row.
std::optional<std::string> equipmentAsset(const std::string &name);
/// The picture a tile shows for a name: one of the App's own equipment drawings by the kind of the name's
/// asset, the default drawing for a name without one. Tiles show drawings rather than the asset table's
/// photographs, which the App does not ship.
QString equipmentPicture(const std::string &name);

/// The "Gym" preset's names in order, the three bars twice as stored presets hold them.
const std::vector<std::string> &gymPresetEquipment();
/// The household items that still count as no equipment.
const std::vector<std::string> &householdEquipment();

// The partner machines by model number. Every table, picker and reader names them by these strings.
/// The all-in-one machines, models 1 to 27 in their picker's order.
const std::vector<std::string> &allInOneMachines();
/// The home-gym catalogue's machines, models 1 to 29.
const std::vector<std::string> &catalogueMachines();
/// The two further names of the catalogue's modular line (models 26 to 29): its base unit and leg module.
const std::string &modularRackBaseUnit();
const std::string &modularRackLegModule();
/// The catalogue's strength stations (models 1 to 25).
std::vector<std::string> strengthStations();

} // namespace movara::questionnaire
