#include "components/pages/knowledge/lecture-list-cells.h"

#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"

#include <QDateTime>

namespace movara::knowledge {

namespace {

constexpr int64_t kLectureDayMs = 24LL * 60 * 60 * 1000;
/// The custom cell that carries a narrow window's title over its compact line.
const QString kNarrowTitleCell = QStringLiteral("compactName");

/// Absent dates read "-"; the compact line then shows none.
QString lectureCreatedText(const std::optional<int64_t> &createdAt, int64_t nowMs)
{
    return createdAt ? formatLectureDate(nowMs, *createdAt) : Texts::instance().coaching()->libraries()->none();
}

} // namespace

QString formatLectureDate(int64_t nowMs, int64_t epochMs)
{
    auto *texts = Texts::instance().knowledge();
    const int64_t days = (nowMs - epochMs) / kLectureDayMs;
    if (days <= 0)
        return texts->today();
    if (days == 1)
        return texts->yesterday();
    if (days < 7)
        return texts->daysAgo(int(days));
    // The language orders and separates the date's numbers: 5/3/2026 in English and French, 5.3.2026 in German.
    const QDate date = QDateTime::fromMSecsSinceEpoch(epochMs).date();
    return texts->date(QString::number(date.day()), QString::number(date.month()), QString::number(date.year()));
}

QVariant lectureLeading(const Tutor &lecture)
{
    QVariantMap leading{{QStringLiteral("icon"), lectureMediaIcon(lectureRowMediaType(lecture))}};
    // The icon stands in while the picture loads and when it fails.
    if (const auto thumbnail = lectureThumbnailUrl(lecture))
        leading.insert(QStringLiteral("picture"), QString::fromStdString(*thumbnail));
    return leading;
}

QVariantMap lectureTypeChip(const Tutor &lecture)
{
    const QString label = lecture.mediaType ? QString::fromStdString(*lecture.mediaType).toUpper()
                                            : Texts::instance().knowledge()->textType();
    return {{QStringLiteral("chips"), QVariantList{QVariantMap{{QStringLiteral("label"), label}}}}};
}

QVariantList lectureCells(const Tutor &lecture, bool narrowWindow, int64_t nowMs)
{
    QVariantList cells;
    const QString title = lectureTitle(lecture);
    const coaching::Availability availability = coaching::availabilityOf(lecture.availability, lecture.assignedUserIds, false);
    if (narrowWindow) {
        QVariantMap line = coaching::compactAvailabilityLine(availability, std::nullopt);
        const QString date = lecture.createdAt ? formatLectureDate(nowMs, *lecture.createdAt) : QString();
        auto *libraries = Texts::instance().coaching()->libraries();
        if (availability.isPublic)
            line.insert(QStringLiteral("text"), date.isEmpty() ? libraries->public_() : libraries->public_() + libraries->compactSeparator() + date);
        else
            line.insert(QStringLiteral("text"), date);
        cells.append(coaching::compactNameCell(title, line));
    } else {
        cells.append(QVariantMap{{QStringLiteral("text"), title}, {QStringLiteral("emphasised"), true}});
    }
    cells.append(lectureTypeChip(lecture));
    cells.append(lectureCreatedText(lecture.createdAt, nowMs));
    cells.append(coaching::availabilityCell(availability));
    return cells;
}

ListRow lectureRow(const Tutor &lecture, bool narrowWindow, int64_t nowMs)
{
    ListRow row;
    row.id = QString::fromStdString(lecture.id.value_or(std::string()));
    row.cells = lectureCells(lecture, narrowWindow, nowMs);
    row.leading = lectureLeading(lecture);
    row.item = lecture;
    return row;
}

bool hasNarrowCells(const ListRow &row)
{
    return !row.cells.isEmpty() && row.cells.front().toMap().value(QStringLiteral("custom")).toString() == kNarrowTitleCell;
}

} // namespace movara::knowledge
