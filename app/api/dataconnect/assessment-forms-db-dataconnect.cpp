#include "api/dataconnect/assessment-forms-db-dataconnect.h"

#include "api/dataconnect/row-fields.h"
#include "generated/dataconnect/count_assessment_form_submissions.h"
#include "generated/dataconnect/count_assessment_form_submissions_search.h"
#include "generated/dataconnect/count_assessment_form_templates_search.h"
#include "generated/dataconnect/delete_assessment_form_submission.h"
#include "generated/dataconnect/get_assessment_form_submission.h"
#include "generated/dataconnect/get_assessment_form_template.h"
#include "generated/dataconnect/list_assessment_form_submissions_paginated.h"
#include "generated/dataconnect/list_assessment_form_templates.h"
#include "generated/dataconnect/list_user_assessment_form_submissions.h"
#include "generated/dataconnect/search_assessment_form_submissions_paginated.h"
#include "generated/dataconnect/search_assessment_form_templates_paginated.h"
#include "generated/dataconnect/upsert_assessment_form_submission.h"
#include "generated/dataconnect/upsert_assessment_form_template.h"
#include "utils/future-start.h"

#include <array>

namespace movara::dataconnect {

namespace {

/// The keys of a submission map that are always present, in their order.
constexpr std::array<const char *, 11> kSubmissionTextKeys{"id", "organizationId", "templateId", "title", "status",
    "assignedBy", "assignedTo", "completedBy", "submittedBy", "name", "email"};

/// Every operation here waits at most 30 seconds, with one failure for all of them.
template <typename T> QFuture<T> timedForm(QFuture<T> future)
{
    return withTimeout(std::move(future), kAssessmentFormTimeout);
}

/// The JSON value under key; none when absent or null.
std::optional<Json> formValue(const Json &map, const char *key)
{
    const Json *value = json::find(map, key);
    return value && !value->is_null() ? std::optional<Json>(*value) : std::nullopt;
}

OrderDirection submissionOrder(bool sortAscending)
{
    return sortAscending ? OrderDirection::ASC : OrderDirection::DESC;
}

/// A page of submissions under the one time-out of these operations, without debug lines.
template <typename PageBuilder, typename CountBuilder>
QFuture<PaginatedResult<Json>> readSubmissions(int64_t offset, PageBuilder page, CountBuilder count, const std::string &severe)
{
    return readPage<Json>({"", "", "", severe, kAssessmentFormTimeout, kAssessmentFormTimeout}, offset, page, count,
                          [](const auto &data) -> const auto & { return data.assessmentFormSubmissions; },
                          mapSubmissionFromDataConnect);
}

} // namespace

Json mapSubmissionFromDataConnect(const Json &row)
{
    Json map = Json::object();
    for (const char *key : kSubmissionTextKeys)
        map[key] = formValue(row, key).value_or(Json());
    for (const char *key : {"form", "data"}) {
        if (auto value = formValue(row, key)) {
            map[key] = std::move(*value);
            unwrapAnyValue(map, key);
        }
    }
    for (const char *key : {"submittedAt", "createdAt", "updatedAt"})
        if (const auto millis = rowMillis(row, key))
            map[key] = *millis;
    return map;
}

AssessmentFormTemplate mapTemplateFromDataConnect(const Json &row)
{
    Json map = Json::object();
    for (const char *key : {"id", "title", "organizationId", "createdBy"})
        map[key] = formValue(row, key).value_or(Json());
    if (auto form = formValue(row, "form")) {
        map["form"] = std::move(*form);
        unwrapAnyValue(map, "form");
    }
    for (const char *key : {"createdAt", "updatedAt"})
        if (const auto millis = rowMillis(row, key))
            map[key] = *millis;
    return AssessmentFormTemplate::fromJson(map);
}

QFuture<void> upsertAssessmentFormSubmissionDataConnect(const Json &submission)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        // The map's own organisation: a submission is written where its form was assigned.
        const std::string id = json::reqString(submission, "id");
        const std::string organization = json::reqString(submission, "organizationId");
        const auto text = [&](const char *key) { return json::optString(submission, key); };
        auto upsert = connector()
                          .upsertAssessmentFormSubmission(id, organization)
                          .templateId(text("templateId"))
                          .title(text("title"))
                          .status(text("status"))
                          .assignedBy(text("assignedBy"))
                          .assignedTo(text("assignedTo"))
                          .completedBy(text("completedBy"))
                          .submittedBy(text("submittedBy"))
                          .name(text("name"))
                          .email(text("email"))
                          .form(formValue(submission, "form"))
                          .data(formValue(submission, "data"))
                          .execute();
        return timedForm(thenData(std::move(upsert), [id](const auto &) { debugLine("Upserted assessment form submission: " + id); }));
    });
    return rethrowPolicy(write, "Error upserting assessment form submission");
}

QFuture<PaginatedResult<Json>> searchAssessmentFormSubmissionsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                                  int64_t offset, bool sortAscending)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<Json>());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    const OrderDirection order = submissionOrder(sortAscending);
    return readSubmissions(
        offset,
        [=] {
            return std::move(connector().searchAssessmentFormSubmissionsPaginated(org, pattern, limit, offset).orderBySubmittedAt(order));
        },
        [=] { return connector().countAssessmentFormSubmissionsSearch(org, pattern); }, "Error searching assessment form submissions");
}

QFuture<PaginatedResult<Json>> fetchAssessmentFormSubmissionsPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<Json>());
    const std::string org = *scope.organizationId;
    const OrderDirection order = submissionOrder(sortAscending);
    return readSubmissions(
        offset, [=] { return std::move(connector().listAssessmentFormSubmissionsPaginated(org, limit, offset).orderBySubmittedAt(order)); },
        [=] { return connector().countAssessmentFormSubmissions(org); }, "Error fetching assessment form submissions");
}

QFuture<std::vector<Json>> fetchUserAssessmentFormsDataConnect(const std::string &userId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<Json>());
    auto read = futureOf([&] {
        return timedForm(thenData(connector().listUserAssessmentFormSubmissions(userId).execute(), [](const auto &data) {
            std::vector<Json> submissions;
            for (const auto &row : data.assessmentFormSubmissions)
                submissions.push_back(mapSubmissionFromDataConnect(row.toJson()));
            return submissions;
        }));
    });
    return readPolicy<std::vector<Json>>(read, {}, "Error fetching user assessment forms for " + userId);
}

QFuture<std::optional<Json>> fetchAssessmentFormSubmissionDataConnect(const std::string &id)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(std::optional<Json>());
    auto read = futureOf([&] {
        return timedForm(thenData(connector().getAssessmentFormSubmission(id, *scope.organizationId).execute(),
                                  [](const auto &data) -> std::optional<Json> {
                                      if (!data.assessmentFormSubmission)
                                          return std::nullopt;
                                      return mapSubmissionFromDataConnect(data.assessmentFormSubmission->toJson());
                                  }));
    });
    return readPolicy<std::optional<Json>>(read, std::nullopt, "Error fetching assessment form submission " + id);
}

QFuture<void> deleteAssessmentFormSubmissionDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal = futureOf([&] {
        return timedForm(thenData(connector().deleteAssessmentFormSubmission(id).execute(),
                                  [id](const auto &) { debugLine("Deleted assessment form submission: " + id); }));
    });
    return rethrowPolicy(removal, "Error deleting assessment form submission");
}

QFuture<std::vector<AssessmentFormTemplate>> fetchAssessmentFormTemplatesDataConnect()
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(std::vector<AssessmentFormTemplate>());
    auto read = futureOf([&] {
        return timedForm(thenData(connector().listAssessmentFormTemplates(*scope.organizationId).execute(), [](const auto &data) {
            std::vector<AssessmentFormTemplate> templates;
            for (const auto &row : data.assessmentFormTemplates)
                templates.push_back(mapTemplateFromDataConnect(row.toJson()));
            return templates;
        }));
    });
    return rethrowPolicy(read, "Error fetching assessment form templates");
}

QFuture<PaginatedResult<AssessmentFormTemplate>> searchAssessmentFormTemplatesPaginatedDataConnect(const std::string &query)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<AssessmentFormTemplate>());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    // The search operation always asks for the first 20.
    return readPage<AssessmentFormTemplate>(
        {"", "", "", "Error searching assessment form templates", kAssessmentFormTimeout, kAssessmentFormTimeout}, 0,
        [=] { return connector().searchAssessmentFormTemplatesPaginated(org, pattern); },
        [=] { return connector().countAssessmentFormTemplatesSearch(org, pattern); },
        [](const auto &data) -> const auto & { return data.assessmentFormTemplates; }, mapTemplateFromDataConnect);
}

QFuture<std::optional<AssessmentFormTemplate>> fetchAssessmentFormTemplateDataConnect(const std::string &id)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(std::optional<AssessmentFormTemplate>());
    auto read = futureOf([&] {
        return timedForm(thenData(connector().getAssessmentFormTemplate(id, *scope.organizationId).execute(),
                                  [](const auto &data) -> std::optional<AssessmentFormTemplate> {
                                      if (!data.assessmentFormTemplate)
                                          return std::nullopt;
                                      return mapTemplateFromDataConnect(data.assessmentFormTemplate->toJson());
                                  }));
    });
    return readPolicy<std::optional<AssessmentFormTemplate>>(read, std::nullopt, "Error fetching assessment form template " + id);
}

QFuture<void> upsertAssessmentFormTemplateDataConnect(const AssessmentFormTemplate &formTemplate)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        if (!formTemplate.id)
            throw std::runtime_error("Template ID is required");
        const std::string id = *formTemplate.id;
        std::optional<Json> form;
        if (formTemplate.form)
            form = Json(*formTemplate.form);
        auto upsert = connector()
                          .upsertAssessmentFormTemplate(id)
                          .title(formTemplate.title)
                          .organizationId(scope.organizationId)
                          .createdBy(formTemplate.createdBy)
                          .form(std::move(form))
                          .execute();
        return timedForm(thenData(std::move(upsert), [id](const auto &) { debugLine("Upserted assessment form template: " + id); }));
    });
    return rethrowPolicy(write, "Error upserting assessment form template");
}

} // namespace movara::dataconnect
