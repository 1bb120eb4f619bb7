#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/content-assignments.h"
#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/preset-sql.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

std::string visible()
{
    return visibleToCaller("p", kPreset.creatorColumn, kPreset.assignmentTable, kPreset.assignmentKey, kPreset.publication);
}

std::string selectPresets(const OperationSpec &spec, const std::vector<NestedRows> &nested = presetAssignmentRows())
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "p", nested) + " FROM \"presets\" p WHERE " + visible();
}

/// A preset that its creator or a member of its organisation may save over and delete; never NULL.
std::string presetChangeableByMember(std::string_view alias)
{
    const std::string a(alias);
    return "(COALESCE(" + a + ".\"createdBy\" = " + Parameters::callerUid() + ", 0) OR COALESCE(" + a
           + ".\"organizationId\" = " + Parameters::callerOrganization() + ", 0))";
}

std::string presetPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "p", presetOrder());
}

} // namespace

std::vector<OperationDefinition> presetOperations()
{
    std::vector<OperationDefinition> operations{
        {"GetPreset", {"userId"}, false,
         [](const OperationSpec &spec) { return selectPresets(spec) + " AND p.\"id\" = " + Parameters(spec).variable("id"); },
         {}, {}, listAnswer},
        // Several presets in one request, each under the same rule as one read: an id the caller may not
        // see is left out, as one that does not exist.
        {"GetPresetsByIds", {"userId"}, false,
         [](const OperationSpec &spec) {
             return selectPresets(spec) + " AND p.\"id\" IN (SELECT value FROM json_each("
                    + Parameters(spec).variable("ids") + ")) ORDER BY p.\"id\"";
         },
         {}, {}, listAnswer},
        {"GetPresetsByAbility", {}, false,
         [](const OperationSpec &spec) {
             return selectPresets(spec, {}) + " AND p.\"mainAbility\" = " + Parameters(spec).variable("ability")
                    + " ORDER BY p.\"name\" COLLATE NOCASE, p.\"id\"";
         },
         {}, {}, listAnswer},
        {"ListPresets", {}, false,
         [](const OperationSpec &spec) { return selectPresets(spec, {}) + " ORDER BY p.\"name\" COLLATE NOCASE, p.\"id\""; },
         {}, {}, listAnswer},
        {"ListPresetsPaginated", {"userId"}, false,
         [](const OperationSpec &spec) { return selectPresets(spec) + presetPage(spec); }, {}, {}, listAnswer},
        {"CountPresets", {"userId"}, false,
         [](const OperationSpec &) { return "SELECT COUNT(*) FROM \"presets\" p WHERE " + visible(); }, {}, {},
         countAnswer},
        {"SearchPresetsPaginated", {"userId"}, false,
         [](const OperationSpec &spec) {
             return selectPresets(spec) + " AND " + presetMatchesSearch(Parameters(spec)) + presetPage(spec);
         },
         {"searchQuery", "searchKeyQuery"}, {}, listAnswer},
        {"CountPresetsSearch", {"userId"}, false,
         [](const OperationSpec &spec) {
             return "SELECT COUNT(*) FROM \"presets\" p WHERE " + visible() + " AND " + presetMatchesSearch(Parameters(spec));
         },
         {"searchQuery", "searchKeyQuery"}, {}, countAnswer},
        // A new preset is the caller's own; an existing one may also be changed by the members of its
        // organisation, who then send its creator's id, which must be the stored one.
        {"UpsertPreset", {}, false,
         [](const OperationSpec &spec) {
             const Parameters p(spec);
             return upsertSql(spec, {"presets", "createdBy",
                                     "(" + p.variable("createdBy") + " = " + Parameters::callerUid()
                                         + " OR EXISTS (SELECT 1 FROM \"presets\" WHERE \"id\" = " + p.variable("id")
                                         + " AND \"createdBy\" = " + p.variable("createdBy") + "))",
                                     "\"presets\".\"createdBy\" = " + Parameters::callerUid()
                                         + " OR (\"presets\".\"organizationId\" IS NOT NULL AND "
                                           "\"presets\".\"organizationId\" = "
                                         + Parameters::callerOrganization() + ")",
                                     {{"searchKey", p.computed()}}});
         },
         {}, [](const OperationVariables &v) -> SqlValue { return searchKeyOf(v.text("name").value_or("")); },
         writtenKeyAnswer},
        // Its assignment rows go with it.
        {.name = "DeletePreset",
         .sql =
             [](const OperationSpec &spec) {
                 return "DELETE FROM \"presets\" AS p WHERE p.\"id\" = " + Parameters(spec).variable("id") + " AND "
                        + presetChangeableByMember("p") + " RETURNING \"id\"";
             },
         .answer = keyOrNullAnswer,
         .refusedIf =
             [](const OperationSpec &spec) {
                 return "SELECT 1 FROM \"presets\" p WHERE p.\"id\" = " + Parameters(spec).variable("id") + " AND NOT "
                        + presetChangeableByMember("p");
             }},
    };
    for (auto &assignment : assignmentOperations(kPreset))
        operations.push_back(std::move(assignment));
    return operations;
}

} // namespace movara::backend::dataconnect
