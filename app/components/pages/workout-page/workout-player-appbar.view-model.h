#pragma once

#include "utils/tick-source.h"

#include <QFuture>

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class ExercisePlayer;
class StackRouter;
class WorkoutPlayer;

/// "0:00" before the workout started, else the minutes and seconds since its start, the minutes uncapped.
QString workoutElapsedTimeText(std::optional<int64_t> startedAtMs, int64_t nowMs);

/// The menu button's way out: back one route when `navigator` can go back, else the home route on the App's
/// router. A failure is logged as "Error going back".
void workoutGoBackOrHome(StackRouter &navigator, StackRouter &appRouter);

/// The top row of the running workout: the time since its start, the share of counted sets done, and the
/// way to the settings. The time runs on a one-second tick; without a tick source it moves only with the workout.
class WorkoutPlayerAppBarViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pager")
    Q_PROPERTY(QString elapsedTimeText READ elapsedTimeText NOTIFY changed)
    /// 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// Every counted set is done: the bar takes the success colour.
    Q_PROPERTY(bool progressComplete READ progressComplete NOTIFY changed)
public:
    struct Actions {
        /// Opens the workout settings; settles when they close.
        std::function<QFuture<void>()> openSettings;
        /// Goes back one route, or home when there is none.
        std::function<void()> goBack;
    };

    WorkoutPlayerAppBarViewModel(WorkoutPlayer &workoutPlayer, std::unique_ptr<ITickSource> ticks, Actions actions,
                                 QObject *parent = nullptr);
    ~WorkoutPlayerAppBarViewModel() override;

    QString elapsedTimeText() const;
    double progress() const;
    bool progressComplete() const;

    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void goBack();

signals:
    void changed();

private:
    QPointer<WorkoutPlayer> m_workoutPlayer;
    std::unique_ptr<ITickSource> m_ticks;
    Actions m_actions;
};

/// One tile of the thumbnail strip.
class ThumbnailTileLook {
    Q_GADGET
    QML_VALUE_TYPE(thumbnailTileLook)
    /// The tile's page, -1 when its exercise has none.
    Q_PROPERTY(int pageIndex MEMBER pageIndex CONSTANT)
    /// The page number shown without a picture: pageIndex + 1.
    Q_PROPERTY(QString numberText MEMBER numberText CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl CONSTANT)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted CONSTANT)
    /// "current", "selected", "completed" or "": the frame's colour, the first that holds.
    Q_PROPERTY(QString frame MEMBER frame CONSTANT)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT)
    Q_PROPERTY(bool inSuperset MEMBER inSuperset CONSTANT)
public:
    int pageIndex = -1;
    QString numberText;
    QString thumbnailUrl;
    bool isCurrent = false;
    bool isSelected = false;
    bool isCompleted = false;
    QString frame;
    double opacity = 0.7;
    bool inSuperset = false;

    bool operator==(const ThumbnailTileLook &) const = default;
};

/// The tile of one exercise player, with the page shown.
ThumbnailTileLook thumbnailTile(ExercisePlayer &player, int selectedIndex, bool inSuperset);

/// The reorderable strip of exercise thumbnails: one row per top-level exercise, a superset that is not a
/// warm-up as a framed group of its members' tiles.
class WorkoutThumbnailStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pager")
    /// The page the pager shows; the host sets it.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    enum Role { IsGroupRole = Qt::UserRole + 1, GroupCurrentRole, TilesRole, KeyRole };
    Q_ENUM(Role)

    explicit WorkoutThumbnailStripModel(WorkoutPlayer &workoutPlayer, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    /// Moves the exercise at `from` so that it stands at `to`; the current exercise stays current.
    Q_INVOKABLE void moveExercise(int from, int to);
    /// A tap: asks the pager for the tile's page, the first page for a tile without one.
    Q_INVOKABLE void tap(int pageIndex);
    /// The row whose tiles include the page's tile; -1 when no tile shows that page.
    Q_INVOKABLE int rowOfPage(int pageIndex) const;

signals:
    void selectedIndexChanged();
    void pageRequested(int page);

private:
    void refresh();

    QPointer<WorkoutPlayer> m_workoutPlayer;
    int m_selectedIndex = -1;
    int m_rows = 0;
    /// A move announces itself once it is complete.
    bool m_moving = false;
};

} // namespace movara
