#include "components/pages/knowledge/coaching-lectures-list-page.view-model.h"

#include "components/pages/knowledge/lecture-list-cells.h"
#include "components/shared/lectures/lecture-media.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "i18n/translations.generated.h"

namespace movara::knowledge {

namespace {

const Tutor &pickedLectureOfRow(const ListRow &row)
{
    return std::any_cast<const Tutor &>(row.item);
}

QString lectureFirstLine(const std::optional<std::string> &body)
{
    if (!body)
        return {};
    const QString text = QString::fromStdString(*body).trimmed();
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

ListRow lecturePickerRow(const Tutor &lecture)
{
    ListRow row;
    row.id = QString::fromStdString(lecture.id.value_or(std::string()));
    row.cells.append(QVariantMap{{QStringLiteral("text"), lectureTitle(lecture)},
                                 {QStringLiteral("emphasised"), true},
                                 {QStringLiteral("subtitle"), lectureFirstLine(lecture.body)}});
    row.cells.append(lectureTypeChip(lecture));
    row.leading = QVariantMap{{QStringLiteral("icon"), lectureMediaIcon(lecture.mediaType)}};
    row.item = lecture;
    return row;
}

int compareLecturesForPicker(const Tutor &a, const Tutor &b, const QString &sortKey)
{
    if (sortKey == QLatin1String("title"))
        return QString::fromStdString(a.title.value_or("")).compare(QString::fromStdString(b.title.value_or("")));
    if (sortKey == QLatin1String("mediaType"))
        return QString::fromStdString(a.mediaType.value_or("")).compare(QString::fromStdString(b.mediaType.value_or("")));
    return 0;
}

CoachingLecturesListPageViewModel::CoachingLecturesListPageViewModel(
    LecturePickerServices services, IListFeedback &feedback, QSet<QString> initialIds,
    std::function<void(const QSet<QString> &)> onSelectionChanged, std::function<void(const QSet<QString> &)> onDone,
    QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_selection(initialIds),
      m_onSelectionChanged(std::move(onSelectionChanged)), m_onDone(std::move(onDone))
{
    auto *texts = Texts::instance().knowledge();
    GenericListConfiguration c;
    c.getItems = [this] {
        std::vector<ListRow> rows;
        if (m_services.lectures)
            for (const Tutor &lecture : m_services.lectures())
                rows.push_back(lecturePickerRow(lecture));
        return rows;
    };
    c.isLoaded = [this] { return m_services.isLoaded && m_services.isLoaded(); };
    c.createPlaceholder = [] { return lecturePickerRow(Tutor::skeleton()); };
    c.matchesSearch = [](const ListRow &row, const QString &query) {
        const Tutor &lecture = pickedLectureOfRow(row);
        return QString::fromStdString(lecture.title.value_or("")).toLower().contains(query) ||
               QString::fromStdString(lecture.body.value_or("")).toLower().contains(query);
    };
    c.compare = [](const ListRow &a, const ListRow &b, const QString &key) {
        return compareLecturesForPicker(pickedLectureOfRow(a), pickedLectureOfRow(b), key);
    };
    c.searchHint = texts->searchHint();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.noResultsTitle = texts->noResults();
    c.columns = {{texts->columnTitle(), QStringLiteral("title"), true, 3},
                 {texts->columnType(), QStringLiteral("mediaType"), false, 1}};
    c.initialSelection = std::move(initialIds);
    c.onSelectionChanged = [this](const QSet<QString> &ids) {
        m_selection = ids;
        if (m_onSelectionChanged)
            m_onSelectionChanged(ids);
    };
    m_list = new GenericListViewModel(std::move(c), feedback, this);
    if (m_services.followLectures)
        m_services.followLectures(this, [this] { m_list->rebuild(); });
    // The holder reads its whole list on the first picker that finds it unloaded.
    if (m_services.loadAll && !(m_services.isLoaded && m_services.isLoaded()))
        m_services.loadAll();
}

CoachingLecturesListPageViewModel::~CoachingLecturesListPageViewModel() = default;

QVariantMap CoachingLecturesListPageViewModel::texts() const
{
    auto *texts = Texts::instance().knowledge();
    return {{QStringLiteral("title"), texts->selectLectures()}, {QStringLiteral("done"), texts->done()}};
}

void CoachingLecturesListPageViewModel::done()
{
    if (m_onDone)
        m_onDone(m_selection);
}

} // namespace movara::knowledge
