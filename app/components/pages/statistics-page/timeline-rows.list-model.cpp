#include "components/pages/statistics-page/timeline-rows.list-model.h"

#include "i18n/translations.generated.h"
#include "models/progress-media.model.h"
#include "models/timeline-entry.model.h"

#include <QJsonDocument>

#include <algorithm>

namespace movara::statistics {

namespace {

QVariantMap attachmentValue(const FileAttachment &attachment)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(attachment.toJson().dump())).toVariant().toMap();
}

QString docPathOf(const FileAttachment &attachment, const std::string &fallback)
{
    return QString::fromStdString(attachment.docPath.value_or(fallback));
}

} // namespace

/// One photo or recording of a workout row's media strip.
struct TimelineRowsModel::Tile {
    int64_t timestamp = 0;
    bool isPhoto = false;
    QVariantMap attachment;
    QString docPath;
    QString name;
    QString stats;
    QString caption;
    bool unread = false;
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> set;
};

struct TimelineRowsModel::Row {
    std::shared_ptr<const TimelineEntry> entry;
    QString keyId;
    Kind kind = Kind::Workout;
    timeline::HeaderLines header;
    bool tappable = false;
    Body body = Body::None;
    QVariantMap thumbnail;
    QString thumbnailDocPath;
    QString bodyText;
    QString caption;
    /// The recording an orphan row opens.
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> set;
    /// A workout row's tiles, made when the row is first shown and again when its photos change.
    mutable std::optional<std::vector<Tile>> tiles;
};

TimelineRowsModel::TimelineRowsModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

TimelineRowsModel::~TimelineRowsModel() = default;

void TimelineRowsModel::setEntries(const Entries &entries, const std::string &uid)
{
    const int64_t now = m_services.nowMs();
    const QString photosTitle = Texts::instance().app()->workoutLogPage()->progressPhotos()->title();
    std::vector<std::unique_ptr<Row>> rows;
    rows.reserve(entries.size());
    for (const auto &entry : entries) {
        auto row = std::make_unique<Row>();
        row->entry = entry;
        row->keyId = QString::fromStdString(entry->keyId());
        const QString time = timeline::relativeTimeText(now, entry->sortTimestamp());
        if (const auto *workout = dynamic_cast<const WorkoutTimelineEntry *>(entry.get())) {
            row->kind = Kind::Workout;
            const std::optional<Workout> &w = workout->thread.workout;
            if (!w) {
                row->header = timeline::headerRow(time, std::nullopt, std::nullopt, std::nullopt);
            } else {
                row->header = timeline::headerRow(time, QString::fromStdString(w->name), timeline::workoutDurationText(*w),
                                                  std::nullopt);
                row->tappable = true;
                row->body = Body::MediaStrip;
            }
        } else if (const auto *recording = dynamic_cast<const OrphanRecordingEntry *>(entry.get())) {
            row->kind = Kind::Recording;
            const BaseExerciseWorkout &exercise = recording->exercise;
            const QString name = QString::fromStdString(exercise.localizedName());
            row->header = timeline::headerRow(
                timeline::relativeTimeText(now, exercise.workoutFinishedAt.value_or(exercise.createdAt.value_or(now))),
                name, std::nullopt, QStringLiteral("Submission"));
            // An exercise without sets has nothing to open: its row is the header alone.
            if (const ExerciseSet *set = timeline::shownSet(exercise)) {
                row->tappable = true;
                row->exercise = std::shared_ptr<const BaseExerciseWorkout>(entry, &exercise);
                row->set = std::shared_ptr<const ExerciseSet>(entry, set);
                if (set->attachment) {
                    row->body = Body::RecordingThumb;
                    row->thumbnail = attachmentValue(*set->attachment);
                    row->thumbnailDocPath = docPathOf(*set->attachment, "");
                    row->bodyText = timeline::submissionSubtitle(name, *set);
                }
            }
        } else if (const auto *photo = dynamic_cast<const OrphanProgressMediaEntry *>(entry.get())) {
            row->kind = Kind::Photo;
            const ProgressMedia &media = photo->media;
            const QString caption = QString::fromStdString(media.caption.value_or("")).trimmed();
            row->header = timeline::headerRow(time, caption.isEmpty() ? std::nullopt : std::optional<QString>(caption),
                                              std::nullopt, photosTitle);
            row->tappable = true;
            row->body = Body::PhotoThumb;
            row->thumbnail = attachmentValue(media.attachment);
            row->thumbnailDocPath = docPathOf(media.attachment, "ProgressMedia/" + media.id);
            row->caption = QString::fromStdString(media.caption.value_or(""));
        } else {
            throw std::logic_error("A timeline entry of an unknown kind");
        }
        rows.push_back(std::move(row));
    }
    const bool countChanges = rows.size() != m_rows.size();
    m_entries = entries;
    if (uid != m_uid) {
        beginResetModel();
        m_uid = uid;
        m_rows = std::move(rows);
        endResetModel();
    } else {
        replaceRows(std::move(rows));
    }
    if (countChanges)
        emit countChanged();
}

bool TimelineRowsModel::shownAlike(const Row &a, const Row &b)
{
    return a.entry == b.entry && a.header.title == b.header.title && a.header.subtitle == b.header.subtitle &&
           a.header.label == b.header.label;
}

void TimelineRowsModel::replaceRows(std::vector<std::unique_ptr<Row>> rows)
{
    // A new list differs from the shown one mostly at its ends (a newer workout, an older page) or in rows
    // read again: the rows whose keys stay keep their delegates, as making every shown row anew at each
    // load took longer than the rest of the tab.
    const std::size_t oldCount = m_rows.size();
    const std::size_t newCount = rows.size();
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && m_rows[prefix]->keyId == rows[prefix]->keyId)
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           m_rows[oldCount - 1 - suffix]->keyId == rows[newCount - 1 - suffix]->keyId)
        ++suffix;

    // Kept rows take their new contents; those shown alike, at a place alike, keep their tiles and are not
    // announced.
    std::vector<int> changed;
    const auto keep = [&](std::size_t from, std::size_t to) {
        std::unique_ptr<Row> &fresh = rows[to];
        const bool edgeAlike = (from == 0) == (to == 0) && (from + 1 == oldCount) == (to + 1 == newCount);
        if (shownAlike(*m_rows[from], *fresh)) {
            fresh->tiles = std::move(m_rows[from]->tiles);
            if (edgeAlike)
                return;
        }
        changed.push_back(int(to));
    };
    for (std::size_t i = 0; i < prefix; ++i)
        keep(i, i);
    for (std::size_t i = 0; i < suffix; ++i)
        keep(oldCount - 1 - i, newCount - 1 - i);

    if (const std::size_t removed = oldCount - prefix - suffix; removed > 0) {
        beginRemoveRows({}, int(prefix), int(prefix + removed) - 1);
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(prefix), m_rows.begin() + std::ptrdiff_t(prefix + removed));
        endRemoveRows();
    }
    for (std::size_t i = 0; i < prefix; ++i)
        m_rows[i] = std::move(rows[i]);
    for (std::size_t i = 0; i < suffix; ++i)
        m_rows[prefix + i] = std::move(rows[newCount - suffix + i]);
    if (const std::size_t added = newCount - prefix - suffix; added > 0) {
        beginInsertRows({}, int(prefix), int(prefix + added) - 1);
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(prefix), std::make_move_iterator(rows.begin() + std::ptrdiff_t(prefix)),
                      std::make_move_iterator(rows.begin() + std::ptrdiff_t(prefix + added)));
        endInsertRows();
    }
    for (const int row : changed)
        emit dataChanged(index(row), index(row));
}

int TimelineRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

const std::vector<TimelineRowsModel::Tile> &TimelineRowsModel::tilesOf(const Row &row) const
{
    if (row.tiles)
        return *row.tiles;
    std::vector<Tile> tiles;
    const auto *entry = dynamic_cast<const WorkoutTimelineEntry *>(row.entry.get());
    if (entry && entry->thread.workout) {
        const Workout &workout = *entry->thread.workout;
        if (workout.id.size() > 0 && m_services.photosForWorkout) {
            for (const ProgressMedia &media : m_services.photosForWorkout(m_uid, workout.id)) {
                Tile tile;
                tile.timestamp = media.createdAt;
                tile.isPhoto = true;
                tile.attachment = attachmentValue(media.attachment);
                tile.docPath = docPathOf(media.attachment, "ProgressMedia/" + media.id);
                tile.caption = QString::fromStdString(media.caption.value_or(""));
                tiles.push_back(std::move(tile));
            }
        }
        // The recordings point into a copy of the workout that the tiles share.
        auto copy = std::make_shared<Workout>(workout);
        const std::optional<std::string> signedIn = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
        for (const timeline::RecordingItem &item : timeline::collectRecordings(*copy)) {
            Tile tile;
            tile.timestamp = item.set->timestamp.value_or(item.exercise->workoutFinishedAt.value_or(0));
            tile.attachment = attachmentValue(*item.set->attachment);
            tile.docPath = docPathOf(*item.set->attachment, "");
            tile.name = QString::fromStdString(item.exercise->localizedName());
            tile.stats = timeline::statsLine(*item.set).value_or(QString());
            tile.unread = timeline::showsUnreadDot(*item.set, *item.exercise, signedIn);
            tile.exercise = std::shared_ptr<const BaseExerciseWorkout>(copy, item.exercise);
            tile.set = std::shared_ptr<const ExerciseSet>(copy, item.set);
            tiles.push_back(std::move(tile));
        }
        std::stable_sort(tiles.begin(), tiles.end(), [](const Tile &a, const Tile &b) { return a.timestamp > b.timestamp; });
    }
    row.tiles = std::move(tiles);
    return *row.tiles;
}

QVariantList TimelineRowsModel::tileValues(const Row &row) const
{
    QVariantList values;
    for (const Tile &tile : tilesOf(row)) {
        values.push_back(QVariantMap{{QStringLiteral("isPhoto"), tile.isPhoto},
                                     {QStringLiteral("attachment"), tile.attachment},
                                     {QStringLiteral("docPath"), tile.docPath},
                                     {QStringLiteral("name"), tile.name},
                                     {QStringLiteral("stats"), tile.stats},
                                     {QStringLiteral("caption"), tile.caption},
                                     {QStringLiteral("unread"), tile.unread}});
    }
    return values;
}

QVariant TimelineRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = *m_rows[std::size_t(index.row())];
    switch (role) {
    case KeyIdRole: return row.keyId;
    case KindRole: return QVariant::fromValue(row.kind);
    case IsFirstRole: return index.row() == 0;
    case IsLastRole: return index.row() == int(m_rows.size()) - 1;
    case TitleRole: return row.header.title;
    case SubtitleRole: return row.header.subtitle;
    case LabelRole: return row.header.label;
    case TappableRole: return row.tappable;
    case BodyRole: {
        // A workout without photos and recordings has no strip.
        if (row.body == Body::MediaStrip && tilesOf(row).empty())
            return QVariant::fromValue(Body::None);
        return QVariant::fromValue(row.body);
    }
    case ThumbnailRole: return row.thumbnail;
    case ThumbnailDocPathRole: return row.thumbnailDocPath;
    case BodyTextRole: return row.bodyText;
    case CaptionRole: return row.caption;
    case TilesRole: return row.body == Body::MediaStrip ? tileValues(row) : QVariantList();
    default: return {};
    }
}

QHash<int, QByteArray> TimelineRowsModel::roleNames() const
{
    return {{KeyIdRole, "keyId"},       {KindRole, "kind"},
            {IsFirstRole, "isFirst"},   {IsLastRole, "isLast"},
            {TitleRole, "title"},       {SubtitleRole, "subtitle"},
            {LabelRole, "label"},       {TappableRole, "tappable"},
            {BodyRole, "body"},         {ThumbnailRole, "thumbnail"},
            {ThumbnailDocPathRole, "thumbnailDocPath"}, {BodyTextRole, "bodyText"},
            {CaptionRole, "caption"},   {TilesRole, "tiles"}};
}

void TimelineRowsModel::photosChanged(const std::string &uid, const std::string &workoutId)
{
    if (uid != m_uid)
        return;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto *entry = dynamic_cast<const WorkoutTimelineEntry *>(m_rows[i]->entry.get());
        if (!entry || !entry->thread.workout || entry->thread.workout->id != workoutId || !m_rows[i]->tiles)
            continue;
        m_rows[i]->tiles.reset();
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at, {BodyRole, TilesRole});
    }
}

void TimelineRowsModel::open(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[std::size_t(row)]->tappable)
        return;
    const Row &shown = *m_rows[std::size_t(row)];
    if (const auto *workout = dynamic_cast<const WorkoutTimelineEntry *>(shown.entry.get())) {
        if (m_services.openWorkoutLog)
            m_services.openWorkoutLog(std::shared_ptr<const WorkoutThread>(shown.entry, &workout->thread));
    } else if (shown.kind == Kind::Recording) {
        if (m_services.openExerciseSet)
            m_services.openExerciseSet(shown.exercise, shown.set);
    }
}

void TimelineRowsModel::openTile(int row, int tile)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const std::vector<Tile> &tiles = tilesOf(*m_rows[std::size_t(row)]);
    if (tile < 0 || tile >= int(tiles.size()) || tiles[std::size_t(tile)].isPhoto || !m_services.openExerciseSet)
        return;
    m_services.openExerciseSet(tiles[std::size_t(tile)].exercise, tiles[std::size_t(tile)].set);
}

MediaStripLayoutValue TimelineRowsModel::stripLayout(double contentWidth, int tiles)
{
    const timeline::MediaStripLayout layout = timeline::packMediaStrip(contentWidth, tiles);
    MediaStripLayoutValue value;
    value.firstRow = layout.firstRow;
    value.secondRow = layout.secondRow;
    value.hidden = layout.hidden;
    if (layout.hidden > 0)
        value.moreText = QStringLiteral("+") + QString::number(layout.hidden);
    return value;
}

} // namespace movara::statistics
