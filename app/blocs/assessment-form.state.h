#pragma once

#include "models/assessment-form-template.model.h"
#include "utils/latest-value.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The selected organisation's assessment form templates, cached in the order they came. One instance per
/// signed-in account and organisation: made on first use, it starts loading at once, and a reset drops it so
/// that the next account or organisation loads its own.
class AssessmentFormState : public QObject {
    Q_OBJECT
public:
    explicit AssessmentFormState(QObject *parent = nullptr);
    ~AssessmentFormState() override;

    /// The instance, made (and loading) on first use.
    static AssessmentFormState &instance();
    /// Drops the instance; the next instance() makes a fresh one.
    static void reset();

    /// Every template of the organisation: the cache once a load has succeeded, else a load. A failed load
    /// is passed on and tried again by the next call.
    QFuture<std::vector<AssessmentFormTemplate>> fetchAll();
    /// The cached templates.
    std::vector<AssessmentFormTemplate> assessmentForms() const { return m_templates; }
    bool hasFetched() const { return m_hasFetched; }
    /// The cached template, else the one the back end has (then cached); none when there is none.
    QFuture<std::optional<AssessmentFormTemplate>> get(const std::string &id);
    /// Writes the template (a new id when it has none, the selected organisation when it names none), then
    /// caches it. A failure is passed on and leaves the cache as it was.
    QFuture<void> save(AssessmentFormTemplate formTemplate);

    /// The cached templates after each change; not seeded.
    LatestValue<std::vector<AssessmentFormTemplate>> &assessmentFormsSubject() { return m_subject; }

signals:
    void assessmentFormsChanged();

private:
    using Waiting = std::shared_ptr<QPromise<std::vector<AssessmentFormTemplate>>>;

    void load();
    void cache(const AssessmentFormTemplate &formTemplate);
    void publish();

    std::vector<AssessmentFormTemplate> m_templates;
    bool m_hasFetched = false;
    bool m_isLoading = false;
    /// The calls that wait for the load under way: each has a future of its own, since a future takes one
    /// continuation only.
    std::vector<Waiting> m_waiting;
    LatestValue<std::vector<AssessmentFormTemplate>> m_subject;
};

} // namespace movara
