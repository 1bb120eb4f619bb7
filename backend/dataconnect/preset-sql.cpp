#include "backend/dataconnect/preset-sql.h"

namespace movara::backend::dataconnect {

const std::vector<NestedRows> &presetAssignmentRows()
{
    static const std::vector<NestedRows> rows{{"presetAssignments_on_preset", "presetId", "userId"}};
    return rows;
}

std::string presetMatchesSearch(const Parameters &parameters)
{
    const std::string q = parameters.variable("searchQuery"), k = parameters.variable("searchKeyQuery");
    return "(p.\"name\" LIKE " + q + " ESCAPE '\\' OR p.\"nameDe\" LIKE " + q + " ESCAPE '\\' OR p.\"nameFr\" LIKE " + q
           + " ESCAPE '\\' OR (" + k + " <> '%' AND p.\"searchKey\" LIKE " + k + " ESCAPE '\\'))";
}

const std::vector<std::pair<std::string, std::string>> &presetOrder()
{
    static const std::vector<std::pair<std::string, std::string>> order{
        {"orderByIsProgression", "isProgression"}, {"orderByName", "name"}, {"orderByCreatedAt", "createdAt"}};
    return order;
}

} // namespace movara::backend::dataconnect
