#include "components/pages/knowledge/coaching-lectures-list-lazy-page.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/pages/knowledge/lecture-list-cells.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::knowledge {

namespace {

const Tutor &lectureOfRow(const ListRow &row)
{
    return std::any_cast<const Tutor &>(row.item);
}

} // namespace

CoachingLecturesListLazyPageViewModel::CoachingLecturesListLazyPageViewModel(KnowledgeServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_refresh(new coaching::RefreshCounter(this))
{
    auto *texts = Texts::instance().knowledge();
    LazyListConfiguration c = coaching::libraryListConfiguration(
        {texts->searchHint(), texts->itemLabel(), QStringLiteral("school"), texts->emptyTitle(), texts->noResults()},
        {{texts->columnTitle(), QStringLiteral("title"), true, 3},
         {texts->columnType(), QStringLiteral("mediaType"), false, 1},
         {texts->columnCreated(), QStringLiteral("createdAt"), false, 1},
         {texts->columnAvailability(), QStringLiteral("availability"), false, 1}});
    c.pageSize = kPageSize;
    const auto now = m_services.nowMs;
    coaching::readPagesFrom<LecturePage>(
        c, [this] { return m_services.lecturePages; }, [this] { return m_narrowScreen; },
        [now](const Tutor &lecture, bool narrow) { return lectureRow(lecture, narrow, now()); });
    c.createPlaceholder = [this, now] { return lectureRow(Tutor::skeleton(), m_narrowScreen, now()); };
    c.actions = {{QStringLiteral("visibility"), texts->view(),
                  [this](const ListRow &row) {
                      if (m_services.openLecture)
                          m_services.openLecture(lectureOfRow(row).id.value_or(std::string()));
                  }},
                 {QStringLiteral("edit"), texts->edit(), [this](const ListRow &row) { editLecture(lectureOfRow(row)); }},
                 {QStringLiteral("delete"), texts->delete_(), [this](const ListRow &row) {
                      const Tutor lecture = lectureOfRow(row);
                      coaching::confirmThenRun(this, *m_services.dialogs, Texts::instance().knowledge()->deleteTitle(),
                                               [this, lecture] { return m_services.deleteLecture(lecture); },
                                               [this] { m_refresh->bump(); });
                  }}};
    c.onItemTap = [this](const ListRow &row) { editLecture(lectureOfRow(row)); };
    c.enableSelection = true;
    c.onMassDelete = [this](const std::vector<ListRow> &rows) {
        QList<QFuture<void>> deletions;
        for (const ListRow &row : rows)
            deletions.append(m_services.deleteLecture(lectureOfRow(row)));
        return coaching::deleteAllThenReload(std::move(deletions), m_refresh);
    };
    c.massDeleteTitle = texts->massDeleteTitle();
    c.massDeleteMessage = texts->massDeleteText();
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &coaching::RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
    if (m_services.aiConfiguredChanges)
        m_services.aiConfiguredChanges(this, [this] { emit aiEnabledChanged(); });
}

CoachingLecturesListLazyPageViewModel::~CoachingLecturesListLazyPageViewModel() = default;

QVariantMap CoachingLecturesListLazyPageViewModel::texts() const
{
    auto *texts = Texts::instance().knowledge();
    return {{QStringLiteral("title"), texts->title()},
            {QStringLiteral("lecturesTab"), texts->lecturesTab()},
            {QStringLiteral("coursesTab"), texts->coursesTab()},
            {QStringLiteral("create"), texts->newLecture()},
            {QStringLiteral("createFirst"), texts->createFirst()},
            {QStringLiteral("aiBulk"), texts->aiBulkCreation()},
            {QStringLiteral("aiOff"), texts->aiNotConfigured()}};
}

bool CoachingLecturesListLazyPageViewModel::aiEnabled() const
{
    return m_services.aiConfigured && m_services.aiConfigured();
}

void CoachingLecturesListLazyPageViewModel::setScreenWidth(double width)
{
    if (!coaching::isKnownScreenWidth(width))
        return;
    const bool narrow = width < coaching::kNarrowScreenWidth;
    if (narrow == m_narrowScreen)
        return;
    m_narrowScreen = narrow;
    const int64_t now = m_services.nowMs();
    coaching::relayoutRows<Tutor>(*m_list, narrow,
                                  [now](const Tutor &lecture, bool isNarrow) { return lectureCells(lecture, isNarrow, now); });
}

void CoachingLecturesListLazyPageViewModel::createLecture()
{
    if (!m_services.openLectureEditor)
        return;
    whenDone(this, m_services.openLectureEditor(nullptr, "new"), [this] { m_refresh->bump(); }, [](const std::exception &) {});
}

void CoachingLecturesListLazyPageViewModel::openBulkCreation()
{
    if (aiEnabled() && m_services.openBulkCreation)
        m_services.openBulkCreation();
}

void CoachingLecturesListLazyPageViewModel::editLecture(const Tutor &lecture)
{
    if (!m_services.openLectureEditor)
        return;
    // Closing the editor reloads the table, whatever it returns.
    whenDone(this, m_services.openLectureEditor(std::make_shared<const Tutor>(lecture), lecture.id.value_or("new")),
             [this] { m_refresh->bump(); }, [](const std::exception &) {});
}

} // namespace movara::knowledge
