#include "backend/dataconnect/domain-operations.h"

#include "backend/dataconnect/operation-answers.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/upsert-statement.h"

namespace movara::backend::dataconnect {

namespace {

// Prescriptions are the library of an organisation's coaches: only they read and change them.

const std::string kOwnPrescriptions = " FROM \"prescriptions\" p WHERE p.\"organizationId\" = "
                                      + Parameters::callerCoachedOrganization();

std::string prescriptionSelected(const OperationSpec &spec)
{
    return "SELECT " + selectColumns(*spec.data[0].shape, "p") + kOwnPrescriptions;
}

std::string nameMatches(const OperationSpec &spec)
{
    return " AND p.\"name\" LIKE " + Parameters(spec).variable("searchQuery") + " ESCAPE '\\'";
}

/// Newest first unless an order is asked for.
std::string prescriptionPage(const OperationSpec &spec)
{
    return pageOf(Parameters(spec), "p", {{"orderByName", "name"}, {"orderByCreatedAt", "createdAt"}}, "p.\"createdAt\" DESC");
}

/// A prescription of another organisation is refused, whether it is read, changed, deleted or would be moved
/// into the caller's.
std::string ofAnotherOrganization(const OperationSpec &spec)
{
    return "SELECT 1 FROM \"prescriptions\" WHERE \"id\" = " + Parameters(spec).variable("id") + " AND \"organizationId\" IS NOT "
           + Parameters::callerCoachedOrganization();
}

} // namespace

std::vector<OperationDefinition> prescriptionOperations()
{
    return {
        backOfficeOperation("ListPrescriptions",
                            [](const OperationSpec &spec) {
                                return prescriptionSelected(spec) + " ORDER BY p.\"name\" COLLATE NOCASE, p.\"id\"";
                            },
                            listAnswer),
        backOfficeOperation("ListPrescriptionsPaginated",
                            [](const OperationSpec &spec) { return prescriptionSelected(spec) + prescriptionPage(spec); }, listAnswer),
        backOfficeOperation("SearchPrescriptionsPaginated",
                            [](const OperationSpec &spec) { return prescriptionSelected(spec) + nameMatches(spec) + prescriptionPage(spec); },
                            listAnswer, {"searchQuery"}),
        backOfficeOperation("CountPrescriptions", [](const OperationSpec &) { return "SELECT COUNT(*)" + kOwnPrescriptions; },
                            countAnswer),
        backOfficeOperation("CountPrescriptionsSearch",
                            [](const OperationSpec &spec) { return "SELECT COUNT(*)" + kOwnPrescriptions + nameMatches(spec); },
                            countAnswer, {"searchQuery"}),
        backOfficeOperation("GetPrescription",
                            [](const OperationSpec &spec) {
                                return prescriptionSelected(spec) + " AND p.\"id\" = " + Parameters(spec).variable("id");
                            },
                            singleRowAnswer, {}, ofAnotherOrganization),
        backOfficeOperation("DeletePrescription",
                            [](const OperationSpec &spec) {
                                return "DELETE FROM \"prescriptions\" WHERE \"id\" = " + Parameters(spec).variable("id")
                                       + " AND \"organizationId\" = " + Parameters::callerCoachedOrganization() + " RETURNING \"id\"";
                            },
                            keyOrNullAnswer, {}, ofAnotherOrganization),
        // A new prescription is the caller's whatever createdBy says; the organisation it names was checked to
        // be the caller's.
        backOfficeOperation("UpsertPrescription",
                            [](const OperationSpec &spec) {
                                const std::string coached = Parameters::callerCoachedOrganization();
                                return upsertSql(spec, {"prescriptions", "createdBy",
                                                        Parameters(spec).variable("organizationId") + " = " + coached,
                                                        "\"prescriptions\".\"organizationId\" = " + coached, {}});
                            },
                            writtenKeyAnswer, {}, ofAnotherOrganization),
    };
}

} // namespace movara::backend::dataconnect
