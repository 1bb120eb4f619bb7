#pragma once

#include "components/pages/statistics-page/activity-timeline.rules.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class ProgressMedia;
class TimelineEntry;
class WorkoutThread;

namespace statistics {

/// How a workout row's media strip places its tiles, as its view reads it.
class MediaStripLayoutValue {
    Q_GADGET
    QML_VALUE_TYPE(mediaStripLayout)
    Q_PROPERTY(int firstRow MEMBER firstRow CONSTANT)
    Q_PROPERTY(int secondRow MEMBER secondRow CONSTANT)
    Q_PROPERTY(int hidden MEMBER hidden CONSTANT)
    /// "+4" after the last shown row; empty when every tile is shown.
    Q_PROPERTY(QString moreText MEMBER moreText CONSTANT)
public:
    int firstRow = 0;
    int secondRow = 0;
    int hidden = 0;
    QString moreText;
};

/// The rows of the activity timeline, each on the rail with the user's avatar: a workout with its photos
/// and recordings, a recording sent on its own, or a photo of no workout. The header lines are made when
/// the rows are set; a workout's tiles when its row is first shown, since each asks for the workout's photos.
class TimelineRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The activity timeline makes its rows.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum class Kind { Workout, Recording, Photo };
    Q_ENUM(Kind)
    /// What a row holds below its header.
    enum class Body { None, MediaStrip, RecordingThumb, PhotoThumb };
    Q_ENUM(Body)

    enum Role {
        KeyIdRole = Qt::UserRole + 1,
        KindRole,
        IsFirstRole,
        IsLastRole,
        TitleRole,
        SubtitleRole,
        LabelRole,
        TappableRole,
        BodyRole,
        ThumbnailRole,
        ThumbnailDocPathRole,
        BodyTextRole,
        CaptionRole,
        TilesRole,
    };

    struct Services {
        std::function<int64_t()> nowMs;
        std::function<std::optional<std::string>()> signedInUid;
        /// The photos of the user's workout, newest first, as known now.
        std::function<std::vector<ProgressMedia>(const std::string &uid, const std::string &workoutId)> photosForWorkout;
        std::function<void(std::shared_ptr<const WorkoutThread>)> openWorkoutLog;
        std::function<void(std::shared_ptr<const BaseExerciseWorkout>, std::shared_ptr<const ExerciseSet>)> openExerciseSet;
    };
    using Entries = std::vector<std::shared_ptr<const TimelineEntry>>;

    explicit TimelineRowsModel(Services services, QObject *parent = nullptr);
    ~TimelineRowsModel() override;

    /// Replaces the rows with the entries of the viewed user, newest first.
    void setEntries(const Entries &entries, const std::string &uid);
    const Entries &entries() const { return m_entries; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The photos of a workout changed: its row makes its tiles again.
    void photosChanged(const std::string &uid, const std::string &workoutId);

    /// A tap on the row: a workout opens its log, a recording its set's page; a photo opens in the view.
    Q_INVOKABLE void open(int row);
    /// A tap on a recording tile of a workout row opens the set's page.
    Q_INVOKABLE void openTile(int row, int tile);
    Q_INVOKABLE static movara::statistics::MediaStripLayoutValue stripLayout(double contentWidth, int tiles);

signals:
    void countChanged();

private:
    struct Tile;
    struct Row;
    const std::vector<Tile> &tilesOf(const Row &row) const;
    QVariantList tileValues(const Row &row) const;
    static bool shownAlike(const Row &a, const Row &b);
    /// Puts the rows of the same user in place of the shown ones, moving as few as it can.
    void replaceRows(std::vector<std::unique_ptr<Row>> rows);

    Services m_services;
    Entries m_entries;
    std::string m_uid;
    std::vector<std::unique_ptr<Row>> m_rows;
};

} // namespace statistics
} // namespace movara
