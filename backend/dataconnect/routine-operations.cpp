#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"

namespace movara::backend::dataconnect {

namespace {

std::string selectRoutine(const OperationSpec &spec)
{
    const std::vector<NestedRows> nested{{"routineExercises_on_routine", "routineId", "orderIndex"},
                                         {"routineAssignments_on_routine", "routineId", "userId"}};
    return "SELECT " + selectColumns(*spec.data[0].shape, "r", nested) + " FROM \"routines\" r WHERE r.\"id\" = "
           + Parameters(spec).variable("id") + " AND " + visibleToCaller("r", "creatorUid", "routineAssignments", "routineId");
}

} // namespace

std::vector<OperationDefinition> routineOperations()
{
    return {
        {"GetRoutine", {"userId"}, false, selectRoutine, {}, {}, listAnswer},
        {"GetRoutineWithExercises", {"userId"}, false, selectRoutine, {}, {}, listAnswer},
    };
}

} // namespace movara::backend::dataconnect
