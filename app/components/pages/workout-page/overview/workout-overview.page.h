#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-page/overview/workout-duration.component.h"
#include "utils/tick-source.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class Workout;
class WorkoutFinishFlow;
class WorkoutPlayer;

/// The page index of each top-level exercise, as the exercise pager counts pages: a superset gives one
/// page per member with a page, a warm-up block one, a group those of its selected alternative, and an
/// optional exercise left out none.
std::vector<int> overviewPageIndices(const WorkoutPlayer &player);

/// What the overview of the running workout reaches beyond the workout.
struct WorkoutOverviewServices {
    std::function<WorkoutPlayer *()> workoutPlayer;
    /// Whether the running workout has a thread to finish.
    std::function<bool()> hasThread = [] { return true; };
    /// Whether the workout assistant switch lets the signed-in user have the assistant.
    std::function<bool()> assistantAllowed = [] { return false; };
    bool hasCoach = false;
    WorkoutFinishFlow *finish = nullptr;
    /// "Exercise not included": true for "Include".
    std::function<QFuture<bool>()> askInclude;
    /// The layout page opens, or pages to, the exercise pager at that page.
    std::function<void(int page)> openPage;
    /// The tutor page of an exercise's preset, over the running workout.
    std::function<void(const navigation::PresetTarget &)> openPresetPage = [](const navigation::PresetTarget &) {};
    /// Opens the workout settings; settles when they close.
    std::function<QFuture<void>()> openSettings = [] { return QtFuture::makeReadyFuture(); };
    std::function<void()> openEditor = [] {};
    std::function<void()> openAssistant = [] {};
    std::function<void()> back = [] {};
    /// The list of workouts, from the warning shown without a running workout.
    std::function<void()> openRoutineList = [] {};
    std::function<int64_t()> nowMs;
    /// The one-second tick of the running time.
    std::function<std::unique_ptr<ITickSource>()> ticks;
};

/// The list view of the running workout: its name, note and running time, one tile per exercise with its
/// page index, and the ways to reorder, remove, include, finish and discard.
class WorkoutOverviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout layouts")
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY changed)
    Q_PROPERTY(QList<QObject *> tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QString exerciseCountText READ exerciseCountText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed)
    Q_PROPERTY(bool assistantAllowed READ assistantAllowed CONSTANT)
    Q_PROPERTY(movara::WorkoutTextFieldsViewModel *fields READ fields CONSTANT)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
public:
    explicit WorkoutOverviewViewModel(WorkoutOverviewServices services, QObject *parent = nullptr);
    ~WorkoutOverviewViewModel() override;

    bool hasWorkout() const;
    QList<QObject *> tiles() const { return m_tiles; }
    QString exerciseCountText() const;
    bool isEmpty() const;
    bool canFinish() const;
    bool assistantAllowed() const { return m_services.assistantAllowed(); }
    WorkoutTextFieldsViewModel *fields() { return &m_fields; }
    QString durationText() const;

    /// The assistant button of the app bar shows on small screens only.
    Q_INVOKABLE bool showAssistantButton(qreal windowWidth) const;
    /// As the player takes it: moving down, the new index counts the moved exercise itself.
    Q_INVOKABLE void reorder(int oldIndex, int newIndex);
    /// A row dropped at the place of row `to` (clamped to the list); the exercise in play stays current.
    Q_INVOKABLE void moveRow(int from, int to);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void finish();
    Q_INVOKABLE void discard();
    /// Once the settings close, the player views read them again.
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openEditor() { m_services.openEditor(); }
    Q_INVOKABLE void openAssistant() { m_services.openAssistant(); }
    Q_INVOKABLE void back() { m_services.back(); }
    Q_INVOKABLE void findWorkout() { m_services.openRoutineList(); }
    /// Follows the workout player now running: a workout that replaced the old one (an edit of it) gets
    /// its own tiles, since the retired player announces nothing more.
    void followWorkoutPlayer() { syncTiles(); }

    /// A tile was chosen: an optional exercise left out is included first (after asking); before the
    /// workout was ever started the exercise becomes the current one; then the pager opens at the page.
    QFuture<void> selectExercise(int page, BaseExercisePlayer *player);

signals:
    void changed();
    void tilesChanged();
    void durationChanged();

private:
    void syncTiles();
    void follow(WorkoutPlayer *player);

    WorkoutOverviewServices m_services;
    WorkoutTextFieldsViewModel m_fields;
    QPointer<WorkoutPlayer> m_followed;
    QList<QObject *> m_tiles;
    std::vector<const void *> m_tilePlayers;
    std::vector<int> m_tilePages;
    WorkoutDurationClock m_duration;
};

} // namespace movara
