#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/content-assignments.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/preset-sql.h"

#include <algorithm>

namespace movara::backend::dataconnect {

// The counts, lists and searches of the exercise library's filters. What each filter means is the service's
// to decide, and decided here:
// - a muscle group matches a preset that names it among its primary "muscleGroups";
// - an equipment item matches a preset that names it in "equipment", and "no equipment" is a preset whose
//   "equipment" is absent or empty;
// - "isMobility" compares the preset's flag, an absent flag counting as false;
// - a search matches as the unfiltered search does: the name in any language, or the search key;
// - the orders apply in their precedence, the progression flag first, then the name or the creation time,
//   and the id last, so that pages never overlap; the equipment lists take their window as sent;
// - a private preset reaches only its creator, the users it is assigned to, the coaches of its organisation
//   and administrators; another organisation's presets reach nobody outside it.
// The filter values arrive bound, the search texts as LIKE patterns whose inner "%", "_" and "\" match
// themselves; organizationId and userId, when sent, must be the caller's.

namespace {

struct PresetFilter {
    const char *name;
    /// Only presets without equipment; the operation's variables name the other filters.
    bool noEquipment = false;
};

constexpr PresetFilter kFilters[] = {
    {"CountPresetsNoEquipment", true},
    {"ListPresetsNoEquipment", true},
    {"CountPresetsByMuscleGroup"},
    {"GetPresetsByMuscleGroup"},
    {"CountPresetsByMuscleGroupNoEquipment", true},
    {"GetPresetsByMuscleGroupNoEquipment", true},
    {"CountPresetsByMobility"},
    {"ListPresetsByMobility"},
    {"CountPresetsByMobilityNoEquipment", true},
    {"ListPresetsByMobilityNoEquipment", true},
    {"CountPresetsByMuscleGroupAndMobility"},
    {"GetPresetsByMuscleGroupAndMobility"},
    {"CountPresetsByMuscleGroupNoEquipmentAndMobility", true},
    {"GetPresetsByMuscleGroupNoEquipmentAndMobility", true},
    {"GetPresetsByEquipment"},
    {"GetPresetsByMuscleGroupAndEquipment"},
    {"GetPresetsByEquipmentAndMobility"},
    {"GetPresetsByMuscleGroupAndEquipmentAndMobility"},
    {"CountSearchPresetsNoEquipment", true},
    {"SearchPresetsNoEquipment", true},
    {"CountSearchPresetsByMuscleGroup"},
    {"SearchPresetsByMuscleGroup"},
    {"CountSearchPresetsByMuscleGroupNoEquipment", true},
    {"SearchPresetsByMuscleGroupNoEquipment", true},
    {"CountSearchPresetsByMobility"},
    {"SearchPresetsByMobility"},
    {"CountSearchPresetsByMobilityNoEquipment", true},
    {"SearchPresetsByMobilityNoEquipment", true},
    {"CountSearchPresetsByMuscleGroupAndMobility"},
    {"SearchPresetsByMuscleGroupAndMobility"},
    {"CountSearchPresetsByMuscleGroupNoEquipmentAndMobility", true},
    {"SearchPresetsByMuscleGroupNoEquipmentAndMobility", true},
    {"SearchPresetsByEquipment"},
    {"SearchPresetsByMuscleGroupAndEquipment"},
    {"SearchPresetsByEquipmentAndMobility"},
    {"SearchPresetsByMuscleGroupAndEquipmentAndMobility"},
};

bool declares(const OperationSpec &spec, std::string_view variable)
{
    return std::any_of(spec.variables.begin(), spec.variables.end(), [&](const FieldSpec &f) { return f.name == variable; });
}

bool isCount(const OperationSpec &spec)
{
    const Shape &row = *spec.data.at(0).shape;
    return row.fields.size() == 1 && row.fields.front().name == "_count";
}

/// The presets of the filter that the caller may read.
std::string matching(const OperationSpec &spec, bool noEquipment)
{
    const Parameters p(spec);
    std::string clause = " FROM \"presets\" p WHERE " + readableByCaller("p", kPreset.creatorColumn, kPreset.assignmentTable, kPreset.assignmentKey,
                                                                             kPreset.publication);
    if (declares(spec, "muscleGroup"))
        clause += " AND EXISTS (SELECT 1 FROM json_each(p.\"muscleGroups\") WHERE value = " + p.variable("muscleGroup") + ")";
    if (declares(spec, "equipment"))
        clause += " AND EXISTS (SELECT 1 FROM json_each(p.\"equipment\") WHERE value = " + p.variable("equipment") + ")";
    if (noEquipment)
        clause += " AND COALESCE(json_array_length(p.\"equipment\"), 0) = 0";
    if (declares(spec, "isMobility"))
        clause += " AND COALESCE(p.\"isMobility\", 0) = " + p.variable("isMobility");
    if (declares(spec, "searchQuery"))
        clause += " AND " + presetMatchesSearch(p);
    return clause;
}

OperationDefinition filterOperation(const PresetFilter &filter)
{
    OperationDefinition definition;
    definition.name = filter.name;
    const OperationSpec &spec = *findOperation(filter.name);
    if (declares(spec, "userId"))
        definition.callerVariables = {"userId"};
    if (declares(spec, "searchQuery"))
        definition.likeVariables = {"searchQuery", "searchKeyQuery"};
    const bool noEquipment = filter.noEquipment;
    if (isCount(spec)) {
        definition.sql = [noEquipment](const OperationSpec &s) { return "SELECT COUNT(*)" + matching(s, noEquipment); };
        definition.answer = countAnswer;
    } else {
        definition.sql = [noEquipment](const OperationSpec &s) {
            return "SELECT " + selectColumns(*s.data[0].shape, "p", presetAssignmentRows()) + matching(s, noEquipment)
                   + pageOf(Parameters(s), "p", presetOrder());
        };
        definition.answer = listAnswer;
    }
    return definition;
}

} // namespace

std::vector<OperationDefinition> presetFilterOperations()
{
    std::vector<OperationDefinition> operations;
    for (const PresetFilter &filter : kFilters)
        operations.push_back(filterOperation(filter));
    return operations;
}

} // namespace movara::backend::dataconnect
