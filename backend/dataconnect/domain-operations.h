#pragma once

#include "backend/dataconnect/relational-store.h"

#include <vector>

namespace movara::backend::dataconnect {

// The operations of each domain, as the executor runs them.
std::vector<OperationDefinition> presetOperations();
std::vector<OperationDefinition> presetFilterOperations();
std::vector<OperationDefinition> exerciseTemplateOperations();
std::vector<OperationDefinition> routineOperations();
std::vector<OperationDefinition> routineWriteOperations();
std::vector<OperationDefinition> scheduleOperations();
std::vector<OperationDefinition> userOperations();
std::vector<OperationDefinition> coachingLeadOperations();
std::vector<OperationDefinition> clientActivityOperations();
std::vector<OperationDefinition> tutorOperations();
std::vector<OperationDefinition> prescriptionOperations();
std::vector<OperationDefinition> assessmentFormOperations();

/// Whether the organisation holds a submission whose sender left this e-mail.
bool organizationHoldsSubmissionFrom(RelationalStore &store, const std::string &organizationId, const std::string &email);

/// An operation of the back office: only a coach runs it, on the organisation it coaches.
OperationDefinition backOfficeOperation(std::string name, std::function<std::string(const OperationSpec &)> sql,
                                        OperationAnswer answer,
                                        std::vector<std::string> likeVariables = {},
                                        std::function<std::string(const OperationSpec &)> refusedIf = {});

} // namespace movara::backend::dataconnect
