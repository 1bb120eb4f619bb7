#include "coaching-automation-page.view-model.h"

#include "assessment-form-use.h"
#include "assessment-results.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/all-done.h"
#include "utils/then-taking.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <utility>

namespace movara::assessments {
namespace {

const Json &submissionOfRow(const ListRow &row) { return std::any_cast<const Json &>(row.item); }

/// The page's maps are moved into their rows, which keep them for the rows' actions.
ListPage submissionRows(SubmissionPage page)
{
    ListPage rows;
    rows.rows.reserve(page.items.size());
    for (Json &submission : page.items)
        rows.rows.push_back(resultRow(std::move(submission)));
    rows.totalCount = page.totalCount;
    rows.hasMore = page.hasMore;
    return rows;
}

} // namespace

CoachingAutomationPageViewModel::CoachingAutomationPageViewModel(AssessmentFormsServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_refresh(new coaching::RefreshCounter(this))
{
    reloadTemplates();
    // A page made before the organisation's templates were loaded (right after signing in) shows them once they are.
    if (m_services.fetchTemplates)
        whenDone(this, failedOnThrow([this] { return m_services.fetchTemplates(); }), [this] { reloadTemplates(); },
                 [](const std::exception &) {});
    auto *t = Texts::instance().assessments()->results();
    LazyListConfiguration c;
    c.pageSize = kResultsPageSize;
    c.searchDebounceMs = kResultsSearchDelayMs;
    c.searchHint = t->searchHint();
    c.itemLabel = t->itemLabel();
    c.emptyIcon = QStringLiteral("assignment");
    c.emptyTitle = t->emptyTitle();
    c.noResultsTitle = t->noResults();
    c.columns = {{t->columnTitle(), QStringLiteral("title"), true, 2},
                 {t->columnSubmittedBy(), std::nullopt, false, 1},
                 {t->columnDate(), QStringLiteral("submittedAt"), false, 1}};
    c.initialSortColumn = QStringLiteral("title");
    c.initialSortAscending = true;
    // Only the direction reaches the store, which orders by submission time whichever column is active.
    c.fetchPage = [this](int size, int64_t offset, std::optional<SortConfig> sort) {
        if (!m_services.fetchSubmissions)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(m_services.fetchSubmissions(size, offset, sort ? sort->ascending : false), &submissionRows);
    };
    c.searchPage = [this](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        if (!m_services.searchSubmissions)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(m_services.searchSubmissions(query.toStdString(), size, offset, sort ? sort->ascending : false),
                          &submissionRows);
    };
    c.createPlaceholder = [this, t] {
        const int64_t now = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
        return resultRow(Json{{"id", "skeleton"}, {"title", t->loading().toStdString()}, {"submittedAt", now}});
    };
    const auto view = [this](const ListRow &row) {
        if (m_services.viewSubmission)
            m_services.viewSubmission(submissionOfRow(row));
    };
    c.actions = {{QStringLiteral("visibility"), t->view(), view},
                 {QStringLiteral("delete"), t->delete_(), [this](const ListRow &row) { deleteSubmission(submissionOfRow(row)); }}};
    c.onItemTap = view;
    c.enableSelection = true;
    // Each deletion goes through the store's organisation check on its own.
    c.onMassDelete = [this](const std::vector<ListRow> &rows) {
        QList<QFuture<void>> deletions;
        for (const ListRow &row : rows)
            deletions.append(m_services.deleteSubmission(submissionOfRow(row).value("id", std::string())));
        return coaching::deleteAllThenReload(std::move(deletions), m_refresh);
    };
    c.massDeleteTitle = t->massDeleteTitle();
    c.massDeleteMessage = t->massDeleteText();
    c.prepareRows = [this](std::vector<ListRow> &rows) { labelSubmitters(rows); };
    m_results = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &coaching::RefreshCounter::bumped, m_results, &DataConnectLazyListViewModel::onRefreshNotified);
}

CoachingAutomationPageViewModel::~CoachingAutomationPageViewModel() = default;

QVariantList CoachingAutomationPageViewModel::templates() const
{
    QVariantList list;
    for (const AssessmentFormTemplate &formTemplate : m_templates) {
        const std::string title = formTemplate.title.value_or(std::string());
        list.append(QVariantMap{
            {QStringLiteral("title"), title.empty() ? Texts::instance().assessments()->automation()->untitled()
                                                    : QString::fromStdString(title)},
            {QStringLiteral("date"), formTemplate.createdAt
                                         ? dateToDateString(QDateTime::fromMSecsSinceEpoch(*formTemplate.createdAt))
                                         : QString()}});
    }
    return list;
}

QVariantMap CoachingAutomationPageViewModel::texts() const
{
    auto *t = Texts::instance().assessments()->automation();
    return {{QStringLiteral("title"), Texts::instance().coaching()->navigation()->automation()},
            {QStringLiteral("create"), t->createAssessment()},
            {QStringLiteral("assessmentsTab"), t->assessmentsTab()},
            {QStringLiteral("resultsTab"), t->resultsTab()},
            {QStringLiteral("hint"), t->hint()},
            {QStringLiteral("noForms"), t->noForms()},
            {QStringLiteral("createFirst"), t->createFirst()},
            {QStringLiteral("assign"), t->assign()}};
}

void CoachingAutomationPageViewModel::reloadTemplates()
{
    m_templates = m_services.templates ? m_services.templates() : std::vector<AssessmentFormTemplate>();
    emit templatesChanged();
}

void CoachingAutomationPageViewModel::createAssessment()
{
    if (!m_services.openEditor || !m_services.emptyTemplate)
        return;
    whenDone(this, m_services.openEditor(m_services.emptyTemplate()),
             [this](const std::optional<AssessmentFormTemplate> &edited) {
                 if (edited)
                     storeTemplate(*edited);
             },
             [](const std::exception &) {});
}

void CoachingAutomationPageViewModel::editAssessment(int index)
{
    if (index < 0 || size_t(index) >= m_templates.size() || !m_services.openEditor)
        return;
    const AssessmentFormTemplate tapped = m_templates[size_t(index)];
    // The editor changes what it is given: a copy through JSON text keeps the cached template as it was.
    const AssessmentFormTemplate copy = AssessmentFormTemplate::fromJson(Json::parse(tapped.toJson().dump()));
    whenDone(this, m_services.openEditor(copy),
             [this, tapped](const std::optional<AssessmentFormTemplate> &edited) {
                 if (!edited)
                     return;
                 AssessmentFormTemplate stored = *edited;
                 stored.id = tapped.id;
                 stored.organizationId = tapped.organizationId;
                 stored.updatedAt = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
                 storeTemplate(stored);
             },
             [](const std::exception &) {});
}

Json CoachingAutomationPageViewModel::assignmentOf(const AssessmentFormTemplate &formTemplate, const std::string &client) const
{
    // Named an assignment by "templateId" and "assignedTo", it is stored as the client's one submission of it
    // under its own id, however often the client sends it again.
    Json assignment{{"id", m_services.newId ? m_services.newId() : std::string()},
                    {"templateId", formTemplate.id.value_or(std::string())},
                    {"title", formTemplate.title.value_or(std::string())},
                    {"assignedTo", client},
                    {"assignedAt", m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch()},
                    {"form", formTemplate.form ? Json(*formTemplate.form) : Json::array()}};
    if (formTemplate.organizationId)
        assignment["organizationId"] = *formTemplate.organizationId;
    if (const auto coach = m_services.signedInUid ? m_services.signedInUid() : std::nullopt)
        assignment["assignedBy"] = *coach;
    return assignment;
}

void CoachingAutomationPageViewModel::assignAssessment(int index)
{
    if (index < 0 || size_t(index) >= m_templates.size() || !m_services.pickClients || !m_services.assignForm)
        return;
    const AssessmentFormTemplate chosen = m_templates[size_t(index)];
    whenDone(this, m_services.pickClients(), [this, chosen](const std::optional<std::vector<std::string>> &clients) {
        if (!clients || clients->empty())
            return;
        QList<QFuture<void>> writes;
        for (const std::string &client : *clients)
            writes.append(failedOnThrow([&] { return m_services.assignForm(client, assignmentOf(chosen, client)); }));
        const int count = int(clients->size());
        whenDone(this, allDone(std::move(writes)),
                 [this, count] {
                     if (m_services.showSuccess)
                         m_services.showSuccess(Texts::instance().assessments()->automation()->assigned(count));
                 },
                 [this](const std::exception &error) {
                     if (m_services.logSevere)
                         m_services.logSevere(std::string("Error assigning assessment form: ") + error.what());
                     if (m_services.showError)
                         m_services.showError();
                 });
    }, [](const std::exception &) {});
}

void CoachingAutomationPageViewModel::storeTemplate(const AssessmentFormTemplate &formTemplate)
{
    if (!m_services.saveTemplate)
        return;
    whenDone(this, m_services.saveTemplate(formTemplate), [this] { reloadTemplates(); },
             [this](const std::exception &) {
                 if (m_services.showError)
                     m_services.showError();
             });
}

void CoachingAutomationPageViewModel::deleteSubmission(const Json &submission)
{
    if (!m_services.confirm || !m_services.deleteSubmission)
        return;
    const std::string id = submission.value("id", std::string());
    auto *t = Texts::instance().assessments()->results();
    whenDone(this, m_services.confirm(t->deleteTitle(), t->deleteText()), [this, id](bool confirmed) {
        if (!confirmed)
            return;
        // The reload waits for the delete, so it never shows the deleted row.
        whenDone(this, m_services.deleteSubmission(id), [this] { m_refresh->bump(); }, [this](const std::exception &) {
            if (m_services.showError)
                m_services.showError();
        });
    }, [](const std::exception &) {});
}

void CoachingAutomationPageViewModel::lookUpSubmitter(const std::string &uid)
{
    if (m_submitters.count(uid) || !m_services.getUser)
        return;
    m_submitters.emplace(uid, std::nullopt);
    const auto found = [this, uid](const std::optional<User> &user) {
        m_submitters[uid] = user;
        m_answered.insert(uid);
        if (std::exchange(m_showingAnswered, true))
            return;
        // Queued: the answers that come in meanwhile are shown with this one, each row changed once, and a
        // lookup that answers at once does not notify inside the call that asked for it.
        QMetaObject::invokeMethod(this, [this] { showAnsweredSubmitters(); }, Qt::QueuedConnection);
    };
    whenDone(this, m_services.getUser(uid, std::nullopt), found, [found](const std::exception &) { found(std::nullopt); });
}

QVariantMap CoachingAutomationPageViewModel::submitterLabel(const std::string &uid) const
{
    const auto it = m_submitters.find(uid);
    const std::optional<User> user = it == m_submitters.end() ? std::nullopt : it->second;
    const std::optional<std::string> known = user && user->username ? user->username
                                             : user && user->email   ? user->email
                                                                     : std::nullopt;
    return {{QStringLiteral("name"), QString::fromStdString(known.value_or(uid))},
            {QStringLiteral("letter"), avatarLetter(QString::fromStdString(known.value_or("")))},
            {QStringLiteral("found"), user.has_value()}};
}

QVariantMap CoachingAutomationPageViewModel::submitter(const QString &userId)
{
    const std::string uid = userId.toStdString();
    lookUpSubmitter(uid);
    return submitterLabel(uid);
}

void CoachingAutomationPageViewModel::labelSubmitters(std::vector<ListRow> &rows)
{
    for (ListRow &row : rows)
        if (const auto uid = submitterOfCells(row.cells))
            lookUpSubmitter(*uid);
    // After all lookups started: the ones answered from the users' cache are in the first drawing already.
    for (ListRow &row : rows)
        relabelSubmitter(row.cells, [this](const std::string &uid) { return submitterLabel(uid); });
}

void CoachingAutomationPageViewModel::showAnsweredSubmitters()
{
    m_showingAnswered = false;
    const std::set<std::string> answered = std::exchange(m_answered, {});
    m_results->updateCells([this, &answered](ListRow &row) {
        const auto uid = submitterOfCells(row.cells);
        return uid && answered.count(*uid) &&
               relabelSubmitter(row.cells, [this](const std::string &id) { return submitterLabel(id); });
    });
    emit submittersChanged();
}

void CoachingAutomationPageViewModel::openSubmitter(const QString &userId)
{
    const auto it = m_submitters.find(userId.toStdString());
    if (it != m_submitters.end() && it->second && m_services.openClient)
        m_services.openClient(*it->second);
}

} // namespace movara::assessments
