#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;
class ExercisePlayer;
class SupersetExercisePlayer;
class WorkoutPlayer;

/// How the pager shows one entry of the workout's page list, by the entry's exact kind (a subclass does not
/// count as its base): "base" for a base exercise, "warmup" for a superset (after the expansion only warm-up
/// blocks remain whole), "empty" for any other player, such as an EMOM member of a superset.
QString playerPageKind(const ExercisePlayer &player);
/// The key that keeps a page's state while pages before it come or go.
QString playerPageKey(ExercisePlayer &player);
/// Whether a base exercise's page is the distance sensor and camera page instead of the set rows: always
/// while the form is recorded, else for an exercise the sensor measures while it is connected.
bool isTavikOrVideoPage(const BaseExerciseWorkout &exercise, bool showRecordingPreview, bool sensorConnected);

/// The pages of the exercise pager: one row per entry of the workout player's page list, in order. A row
/// keeps its page model for as long as its player keeps a page, so a page keeps its state when pages before
/// it come or go; rows follow the list by moves, inserts and removals.
class PlayerPagesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, PageKeyRole, PageModelRole, NameRole, SensorPageRole };

    struct Services {
        /// The model of a base exercise's page, owned by the given parent.
        std::function<QObject *(BaseExercisePlayer &, QObject *parent)> makeBasePage;
        /// The model of a warm-up block's page, owned by the given parent.
        std::function<QObject *(SupersetExercisePlayer &, QObject *parent)> makeWarmupPage;
        /// Whether the base player's page is the distance sensor and camera page.
        std::function<bool(BaseExercisePlayer &)> isTavikOrVideoPage;
        /// The thumbnail setting (SHOW_EXERCISE_THUMBNAILS).
        std::function<bool()> showExerciseThumbnails;
    };

    explicit PlayerPagesModel(Services services, QObject *parent = nullptr);
    ~PlayerPagesModel() override;

    /// Follows this player's page list from now on; none empties the pager.
    void setWorkoutPlayer(WorkoutPlayer *player);
    int count() const { return static_cast<int>(m_rows.size()); }
    /// The player of a page, none outside the list.
    ExercisePlayer *playerAt(int page) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Whether the thumbnail strip shows above the pager with that page selected: the pager allows it, the
    /// setting is on, and the page's base player is not a sensor or camera page. A page outside the list has
    /// nothing to test, and the strip is hidden.
    Q_INVOKABLE bool showsThumbnails(bool allowed, int selectedPage) const;
    /// The page a request may move to: inside the list, or -1 for an empty list.
    Q_INVOKABLE int clampedPage(int page) const;
    /// The page a pager starts on: the workout's current page in a window wider than tall, else the page
    /// asked for; always inside the list (0 when the list is empty).
    Q_INVOKABLE int initialPage(int requested, bool widerThanTall) const;
    /// The user paged (by hand or by the player): logged, never moving the workout's current exercise.
    Q_INVOKABLE void notePageChanged(int page) const;
    /// A delegate of the pager shows this page model from now on, or no longer. The view lets go of a removed
    /// row's delegate only when it next lays itself out, and until then the delegate's bindings read the model:
    /// the model of a dropped row goes after the last delegate that shows it.
    Q_INVOKABLE void holdPage(QObject *pageModel);
    Q_INVOKABLE void releasePage(QObject *pageModel);

public slots:
    /// Reads the list again; the page list itself is worked out anew at every call.
    void sync();
    /// The sensor or camera pages changed with the recording setting or the sensor's connection.
    void refreshSensorPages();

signals:
    void countChanged();

private:
    struct Row {
        QPointer<ExercisePlayer> player;
        QString kind;
        QString key;
        QObject *pageModel = nullptr;
    };
    Row makeRow(ExercisePlayer &player);
    void dropRow(Row &row);

    Services m_services;
    QPointer<WorkoutPlayer> m_workoutPlayer;
    QMetaObject::Connection m_followed;
    std::vector<Row> m_rows;
    /// The delegates showing each page model, and the dropped models that wait for theirs to go.
    std::map<QObject *, int> m_shown;
    std::set<QObject *> m_dropped;
};

} // namespace movara
