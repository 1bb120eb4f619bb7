#pragma once

// Assessment forms in the relational database: the templates of the selected organisation, and the
// submissions (a filled-in or assigned copy of a template for one person), which travel as maps with the
// keys of their rows.

#include "api/dataconnect/_base.h"
#include "models/assessment-form-template.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// What every operation here fails with when its answer has not come within 30 seconds.
inline constexpr const char *kAssessmentFormTimeout = "The operation timed out after 30 seconds";

/// Writes the submission under its own id and organisation with every other key of its row, null where the
/// map has none. Fails (logged) without a text "id" or "organizationId".
QFuture<void> upsertAssessmentFormSubmissionDataConnect(const Json &submission);
/// A page of the selected organisation's submissions whose title, name or e-mail address holds the query,
/// by submission time (newest first unless sortAscending).
QFuture<PaginatedResult<Json>> searchAssessmentFormSubmissionsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                                  int64_t offset, bool sortAscending);
QFuture<PaginatedResult<Json>> fetchAssessmentFormSubmissionsPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                                 bool sortAscending);
/// The user's submissions, with "name" and "email" null; empty when the read fails (logged).
QFuture<std::vector<Json>> fetchUserAssessmentFormsDataConnect(const std::string &userId);
/// The submission in the selected organisation; none without a selection, when there is none or the read
/// fails (logged).
QFuture<std::optional<Json>> fetchAssessmentFormSubmissionDataConnect(const std::string &id);
QFuture<void> deleteAssessmentFormSubmissionDataConnect(const std::string &id);

/// The selected organisation's templates; empty without a selection. Failures are logged and passed on.
QFuture<std::vector<AssessmentFormTemplate>> fetchAssessmentFormTemplatesDataConnect();
/// At most the first 20 templates whose title holds the query, with the number of all that do.
QFuture<PaginatedResult<AssessmentFormTemplate>> searchAssessmentFormTemplatesPaginatedDataConnect(const std::string &query);
/// The template in the selected organisation; none without a selection, when there is none or the read
/// fails (logged).
QFuture<std::optional<AssessmentFormTemplate>> fetchAssessmentFormTemplateDataConnect(const std::string &id);
/// Saves the template under the selected organisation, whatever organisation it names; nothing is written
/// without a selection.
QFuture<void> upsertAssessmentFormTemplateDataConnect(const AssessmentFormTemplate &formTemplate);

/// A submission row's JSON object as a submission map: the eleven text keys always (null where the row has
/// none), then "form" and "data", then the three times in epoch milliseconds, each only when present.
Json mapSubmissionFromDataConnect(const Json &row);
/// A template row's JSON object as a template; fails when its "form" is not a list of objects.
AssessmentFormTemplate mapTemplateFromDataConnect(const Json &row);

} // namespace movara::dataconnect
