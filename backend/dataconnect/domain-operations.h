#pragma once

#include "backend/dataconnect/relational-store.h"

#include <vector>

namespace movara::backend::dataconnect {

// The operations of each domain, as the executor runs them.
std::vector<OperationDefinition> presetOperations();
std::vector<OperationDefinition> exerciseTemplateOperations();
std::vector<OperationDefinition> routineOperations();
std::vector<OperationDefinition> routineWriteOperations();
std::vector<OperationDefinition> scheduleOperations();

} // namespace movara::backend::dataconnect
