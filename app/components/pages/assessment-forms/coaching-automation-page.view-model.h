#pragma once

#include "assessment-forms-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <set>
#include <vector>

namespace movara {
class DataConnectLazyListViewModel;
struct ListRow;
} // namespace movara

namespace movara::coaching {
class RefreshCounter;
} // namespace movara::coaching

namespace movara::assessments {

/// The automation page: the organisation's form templates, created and edited in the form editor and
/// stored when it gives them back, and the submitted forms as a paged, searchable table that views and
/// deletes them; a template is assigned to clients from its card. A failed store, assignment or delete shows the
/// error dialog and leaves the lists as they were.
class CoachingAutomationPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(QVariantList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(movara::DataConnectLazyListViewModel *results READ results CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit CoachingAutomationPageViewModel(AssessmentFormsServices services, QObject *parent = nullptr);
    ~CoachingAutomationPageViewModel() override;

    /// {title, date} per template, in the cache's order.
    QVariantList templates() const;
    DataConnectLazyListViewModel *results() const { return m_results; }
    QVariantMap texts() const;

    Q_INVOKABLE void createAssessment();
    Q_INVOKABLE void editAssessment(int index);
    /// Gives the template to the clients the coach picks, each an assignment of their own on their home tab.
    Q_INVOKABLE void assignAssessment(int index);
    /// The compact submitter label of a user id: {name, letter, found}; looked up once, announced when known.
    /// The results' rows carry it in their Submitted By cells and are updated when lookups answer.
    Q_INVOKABLE QVariantMap submitter(const QString &userId);
    Q_INVOKABLE void openSubmitter(const QString &userId);

public slots:
    /// The template cache changed.
    void reloadTemplates();

signals:
    void templatesChanged();
    /// Submitters were found (or not) since the last time: once for all the lookups that answered together.
    void submittersChanged();

private:
    void storeTemplate(const AssessmentFormTemplate &formTemplate);
    Json assignmentOf(const AssessmentFormTemplate &formTemplate, const std::string &client) const;
    void deleteSubmission(const Json &submission);
    /// Starts the lookup of a submitter not asked for yet.
    void lookUpSubmitter(const std::string &uid);
    QVariantMap submitterLabel(const std::string &uid) const;
    /// Puts the labels known so far into a page's Submitted By cells, after looking up the unknown ones.
    void labelSubmitters(std::vector<ListRow> &rows);
    /// Updates the rows of the submitters that answered since the last time, together.
    void showAnsweredSubmitters();

    AssessmentFormsServices m_services;
    std::vector<AssessmentFormTemplate> m_templates;
    coaching::RefreshCounter *m_refresh;
    DataConnectLazyListViewModel *m_results = nullptr;
    /// None while the lookup runs or when nobody was found.
    std::map<std::string, std::optional<User>> m_submitters;
    std::set<std::string> m_answered;
    bool m_showingAnswered = false;
};

} // namespace movara::assessments
