#include "components/pages/knowledge/lecture-list-page.view-model.h"

#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QtDebug>

namespace movara::knowledge {

namespace {

const std::string kLectureListSortKey = "title";

QString lectureBodyAsPlainText(const std::optional<std::string> &body)
{
    if (!body || body->empty())
        return {};
    QTextDocument document;
    document.setMarkdown(QString::fromStdString(*body));
    return document.toPlainText().simplified();
}

} // namespace

QVariantMap lectureListRow(const Tutor &lecture)
{
    const std::optional<std::string> type = lectureRowMediaType(lecture);
    const QString badge = type && !type->empty() ? QString::fromStdString(*type).toUpper() : QString();
    return {{QStringLiteral("id"), QString::fromStdString(lecture.id.value_or(""))},
            {QStringLiteral("title"), lectureTitle(lecture)},
            {QStringLiteral("body"), lectureBodyAsPlainText(lecture.body)},
            {QStringLiteral("icon"), lectureMediaIcon(type)},
            {QStringLiteral("thumbnail"), QString::fromStdString(lectureThumbnailUrl(lecture).value_or(""))},
            {QStringLiteral("badge"), badge},
            {QStringLiteral("skeleton"), lecture.isSkeleton}};
}

LectureListPageViewModel::LectureListPageViewModel(LectureListServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    loadLectures();
}

QVariantList LectureListPageViewModel::rows() const
{
    QVariantList rows;
    if (m_isLoading) {
        const QVariantMap skeleton = lectureListRow(Tutor::skeleton());
        for (int i = 0; i < kSkeletonRows; ++i)
            rows.append(skeleton);
        return rows;
    }
    for (const Tutor &lecture : m_lectures)
        rows.append(lectureListRow(lecture));
    return rows;
}

QVariantMap LectureListPageViewModel::texts() const
{
    auto *texts = Texts::instance().knowledge();
    return {{QStringLiteral("searchHint"), texts->searchHint()},
            {QStringLiteral("noResults"), texts->noResults()},
            {QStringLiteral("loadMore"), texts->loadMore()}};
}

QFuture<LecturePage> LectureListPageViewModel::request(const QString &query, int64_t offset) const
{
    return failedOnThrow([&] {
        if (!query.isEmpty())
            return m_services.lecturePages.search(query.toStdString(), kPageSize, offset, true, kLectureListSortKey);
        return m_services.lecturePages.fetch(kPageSize, offset, true, kLectureListSortKey);
    });
}

void LectureListPageViewModel::loadLectures()
{
    const QString query = m_searchText.trimmed();
    m_currentQuery = query;
    const int64_t generation = ++m_generation;
    m_isLoading = true;
    m_isLoadingMore = false;
    m_lectures.clear();
    m_hasMore = true;
    emit stateChanged();
    whenDone(
        this, request(query, 0),
        [this, generation](const LecturePage &page) {
            // A newer first page supersedes this one.
            if (generation != m_generation)
                return;
            m_lectures = page.items;
            m_hasMore = page.hasMore;
            m_isLoading = false;
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            qDebug().noquote() << QStringLiteral("Error loading lectures: ") + QString::fromUtf8(error.what());
            m_isLoading = false;
            emit stateChanged();
        });
}

void LectureListPageViewModel::searchChanged(const QString &text)
{
    m_searchText = text;
    const QString query = text.trimmed();
    QPointer<LectureListPageViewModel> self(this);
    auto check = [self, query] {
        // Reloads once per pause in typing, and never for blanks around the same text.
        if (self && self->m_searchText.trimmed() == query && query != self->m_currentQuery)
            self->loadLectures();
    };
    if (m_services.singleShot)
        m_services.singleShot(kSearchDebounce, std::move(check));
    else
        QTimer::singleShot(kSearchDebounce, this, std::move(check));
}

void LectureListPageViewModel::loadMore()
{
    if (m_isLoading || m_isLoadingMore || !m_hasMore)
        return;
    m_isLoadingMore = true;
    emit stateChanged();
    const int64_t generation = m_generation;
    // The next page of the list on screen: its query, not text typed since and not yet searched.
    whenDone(
        this, request(m_currentQuery, int64_t(m_lectures.size())),
        [this, generation](const LecturePage &page) {
            // A new search started meanwhile: this page belongs to another list.
            if (generation != m_generation)
                return;
            m_lectures.insert(m_lectures.end(), page.items.begin(), page.items.end());
            m_hasMore = page.hasMore;
            m_isLoadingMore = false;
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            qDebug().noquote() << QStringLiteral("Error loading more lectures: ") + QString::fromUtf8(error.what());
            m_isLoadingMore = false;
            emit stateChanged();
        });
}

void LectureListPageViewModel::openLecture(int row)
{
    if (m_isLoading || row < 0 || row >= int(m_lectures.size()) || !m_services.openLecture)
        return;
    m_services.openLecture(m_lectures[size_t(row)].id.value_or(""));
}

} // namespace movara::knowledge
