#include "blocs/assessment-form.state.h"

#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "utils/future-start.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace movara {

namespace {

std::unique_ptr<AssessmentFormState> &assessmentFormInstance()
{
    static std::unique_ptr<AssessmentFormState> instance;
    return instance;
}

} // namespace

AssessmentFormState::AssessmentFormState(QObject *parent) : QObject(parent)
{
    // Started without anyone waiting; a failure was logged where it happened and the next call tries again.
    whenDone(this, fetchAll(), [](const std::vector<AssessmentFormTemplate> &) {}, [](const std::exception &) {});
}

AssessmentFormState::~AssessmentFormState()
{
    for (const Waiting &waiting : std::exchange(m_waiting, {})) {
        waiting->setException(std::make_exception_ptr(std::runtime_error("the assessment forms were reset")));
        waiting->finish();
    }
}

AssessmentFormState &AssessmentFormState::instance()
{
    auto &slot = assessmentFormInstance();
    if (!slot)
        slot = std::make_unique<AssessmentFormState>();
    return *slot;
}

void AssessmentFormState::reset()
{
    assessmentFormInstance().reset();
}

QFuture<std::vector<AssessmentFormTemplate>> AssessmentFormState::fetchAll()
{
    if (m_hasFetched)
        return QtFuture::makeReadyFuture(m_templates);
    auto waiting = startedPromise<std::vector<AssessmentFormTemplate>>();
    m_waiting.push_back(waiting);
    if (!m_isLoading)
        load();
    return waiting->future();
}

void AssessmentFormState::load()
{
    m_isLoading = true;
    auto loaded = futureOf([] { return dataconnect::fetchAssessmentFormTemplatesDataConnect(); });
    whenDone(
        this, std::move(loaded),
        [this](const std::vector<AssessmentFormTemplate> &templates) {
            m_isLoading = false;
            m_hasFetched = true;
            for (const AssessmentFormTemplate &formTemplate : templates)
                cache(formTemplate);
            publish();
            for (const Waiting &waiting : std::exchange(m_waiting, {})) {
                waiting->addResult(templates);
                waiting->finish();
            }
        },
        [this](const std::exception &) {
            // Not marked as fetched: the next call loads again.
            m_isLoading = false;
            const std::exception_ptr failure = std::current_exception();
            for (const Waiting &waiting : std::exchange(m_waiting, {})) {
                waiting->setException(failure);
                waiting->finish();
            }
        });
}

QFuture<std::optional<AssessmentFormTemplate>> AssessmentFormState::get(const std::string &id)
{
    const auto cached = std::find_if(m_templates.begin(), m_templates.end(),
                                     [&](const AssessmentFormTemplate &t) { return t.id == id; });
    if (cached != m_templates.end())
        return QtFuture::makeReadyFuture(std::optional<AssessmentFormTemplate>(*cached));
    return thenFor<std::optional<AssessmentFormTemplate>>(
        this, futureOf([&] { return dataconnect::fetchAssessmentFormTemplateDataConnect(id); }),
        [this](std::optional<AssessmentFormTemplate> found) {
            if (found) {
                cache(*found);
                publish();
            }
            return found;
        });
}

QFuture<void> AssessmentFormState::save(AssessmentFormTemplate formTemplate)
{
    if (!formTemplate.id)
        formTemplate.id = generateUniqueId();
    if (!formTemplate.organizationId)
        formTemplate.organizationId = services::currentOrganizationId();
    return thenFor<void>(this, futureOf([&] { return dataconnect::upsertAssessmentFormTemplateDataConnect(formTemplate); }),
                         [this, formTemplate]() {
                             cache(formTemplate);
                             publish();
                         });
}

void AssessmentFormState::cache(const AssessmentFormTemplate &formTemplate)
{
    const auto it = std::find_if(m_templates.begin(), m_templates.end(),
                                 [&](const AssessmentFormTemplate &t) { return t.id == formTemplate.id; });
    if (it != m_templates.end())
        *it = formTemplate;
    else
        m_templates.push_back(formTemplate);
}

void AssessmentFormState::publish()
{
    m_subject.add(m_templates);
    emit assessmentFormsChanged();
}

} // namespace movara
