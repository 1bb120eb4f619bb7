#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// Templates belong to an organisation; its members read and change them, nobody else sees them.
std::string selectExerciseTemplates(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "t") + " FROM \"exerciseTemplates\" t WHERE t.\"organizationId\" = "
           + Parameters::callerOrganization();
}

std::string templateMatchesSearch(const OperationSpec &spec)
{
    const std::string q = Parameters(spec).variable("searchQuery");
    return " AND (t.\"name\" LIKE " + q + " ESCAPE '\\' OR t.\"internalTemplateTitle\" LIKE " + q + " ESCAPE '\\')";
}

std::string templatePage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "t", {{"orderByName", "name"}, {"orderByCreatedAt", "createdAt"}});
}

const std::string kTemplateCount = "SELECT COUNT(*) FROM \"exerciseTemplates\" t WHERE t.\"organizationId\" = "
                           + Parameters::callerOrganization();

} // namespace

std::vector<OperationDefinition> exerciseTemplateOperations()
{
    return {
        {"GetExerciseTemplate", {}, true,
         [](const OperationSpec &spec) { return selectExerciseTemplates(spec) + " AND t.\"id\" = " + Parameters(spec).variable("id"); },
         {}, {}, singleRowAnswer},
        {"ListExerciseTemplates", {}, true,
         [](const OperationSpec &spec) { return selectExerciseTemplates(spec) + " ORDER BY t.\"name\" COLLATE NOCASE, t.\"id\""; },
         {}, {}, listAnswer},
        {"ListExerciseTemplatesPaginated", {}, true,
         [](const OperationSpec &spec) { return selectExerciseTemplates(spec) + templatePage(spec); }, {}, {}, listAnswer},
        {"CountExerciseTemplates", {}, true, [](const OperationSpec &) { return kTemplateCount; }, {}, {}, countAnswer},
        {"SearchExerciseTemplatesPaginated", {}, true,
         [](const OperationSpec &spec) { return selectExerciseTemplates(spec) + templateMatchesSearch(spec) + templatePage(spec); },
         {"searchQuery"}, {}, listAnswer},
        {"CountExerciseTemplatesSearch", {}, true,
         [](const OperationSpec &spec) { return kTemplateCount + templateMatchesSearch(spec); }, {"searchQuery"}, {}, countAnswer},
        {"UpsertExerciseTemplate", {"createdBy"}, true,
         [](const OperationSpec &spec) {
             return upsertSql(spec, {"exerciseTemplates", "createdBy",
                                     Parameters(spec).variable("organizationId") + " = " + Parameters::callerOrganization(),
                                     "\"exerciseTemplates\".\"organizationId\" = " + Parameters::callerOrganization(), {}});
         },
         {}, {}, writtenKeyAnswer},
        // Removing a template takes it out of every coach's library, so only the organisation's coaches may.
        {"DeleteExerciseTemplate", {}, true,
         [](const OperationSpec &spec) {
             return "DELETE FROM \"exerciseTemplates\" WHERE \"id\" = " + Parameters(spec).variable("id")
                    + " AND \"organizationId\" = " + Parameters::callerCoachedOrganization() + " RETURNING \"id\"";
         },
         {}, {}, keyOrNullAnswer},
    };
}

} // namespace movara::backend::dataconnect
