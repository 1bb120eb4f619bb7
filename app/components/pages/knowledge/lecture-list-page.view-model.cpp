#include "components/pages/knowledge/lecture-list-page.view-model.h"

#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QTextDocument>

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
    : PagedSearchListModel(Paging{kPageSize, kSkeletonRows, kSearchDebounce, 0, QStringLiteral("lectures"), services.singleShot},
                           parent),
      m_services(std::move(services))
{
    loadLectures();
}

QVariant LectureListPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    static const QVariantMap skeleton = lectureListRow(Tutor::skeleton());
    const QVariantMap &row = isLoading() ? skeleton : m_rows[size_t(index.row())];
    if (role == RowRole)
        return row;
    // The other roles are the row's fields; only the id's role is named apart (QML reserves `id`).
    static const QHash<int, QString> fields{{LectureIdRole, QStringLiteral("id")},
                                            {TitleRole, QStringLiteral("title")},
                                            {BodyRole, QStringLiteral("body")},
                                            {IconRole, QStringLiteral("icon")},
                                            {ThumbnailRole, QStringLiteral("thumbnail")},
                                            {BadgeRole, QStringLiteral("badge")},
                                            {SkeletonRole, QStringLiteral("skeleton")}};
    const auto field = fields.constFind(role);
    return field == fields.constEnd() ? QVariant() : row.value(*field);
}

QHash<int, QByteArray> LectureListPageViewModel::roleNames() const
{
    return {{RowRole, "row"},      {LectureIdRole, "lectureId"}, {TitleRole, "title"}, {BodyRole, "body"},
            {IconRole, "icon"},    {ThumbnailRole, "thumbnail"}, {BadgeRole, "badge"}, {SkeletonRole, "skeleton"}};
}

QVariantMap LectureListPageViewModel::texts() const
{
    auto *texts = Texts::instance().knowledge();
    return {{QStringLiteral("searchHint"), texts->searchHint()},
            {QStringLiteral("noResults"), texts->noResults()},
            {QStringLiteral("loadMore"), texts->loadMore()}};
}

void LectureListPageViewModel::clearItems()
{
    m_lectures.clear();
    m_rows.clear();
}

void LectureListPageViewModel::requestPage(const QString &query, int64_t offset, PageTicket ticket)
{
    answerWith<Tutor>(
        ticket, failedOnThrow([&] {
            if (!query.isEmpty())
                return m_services.lecturePages.search(query.toStdString(), kPageSize, offset, true, kLectureListSortKey);
            return m_services.lecturePages.fetch(kPageSize, offset, true, kLectureListSortKey);
        }),
        [this](const std::vector<Tutor> &lectures) {
            for (const Tutor &lecture : lectures) {
                m_lectures.push_back(lecture);
                m_rows.push_back(lectureListRow(lecture));
            }
        });
}

void LectureListPageViewModel::openLecture(int row)
{
    if (isLoading() || row < 0 || row >= int(m_lectures.size()) || !m_services.openLecture)
        return;
    m_services.openLecture(m_lectures[size_t(row)].id.value_or(""));
}

} // namespace movara::knowledge
