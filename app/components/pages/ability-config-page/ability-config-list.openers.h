#pragma once

#include "components/pages/ability-config-page/ability-config-list.view-model.h"

namespace movara {

/// Opens a configuration list page full screen above the stack. The page edits a copy of the caller's records
/// (which it sorts in place on opening and which must outlive it), hands the edited copy and the equipment to
/// the save callback and closes once the callback's future settles.
void openAbilityConfigList(DialogStack &stack, AbilityConfigGroup &group, AbilityConfigListViewModel::GroupSave save,
                           std::vector<std::string> equipment, std::optional<std::string> focusKey,
                           AbilityConfigListServices services, Texts &texts);
void openCombinedAbilityConfigList(DialogStack &stack, std::vector<AbilityConfigGroup> &groups,
                                   AbilityConfigListViewModel::GroupsSave save, std::vector<std::string> equipment,
                                   std::optional<std::string> focusKey, AbilityConfigListServices services,
                                   Texts &texts);
void openProgramConfigList(DialogStack &stack, ProgramConfig &config, const SequentialSchedule &schedule,
                           AbilityConfigListViewModel::ProgramSave save, std::vector<std::string> equipment,
                           std::optional<std::string> focusKey, AbilityConfigListServices services, Texts &texts);

} // namespace movara
