#pragma once

#include "players/player-services.h"
#include "players/workout.player.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara {


/// The page controller of one exercise pager. While `registered` is on it is the workout player's scroll
/// controller, so that the player's own page moves (play, a skipped set) reach this pager; the pager's page
/// changes never reach the player. It lets go of the player when it is turned off, handed another player or
/// destroyed, and only while it is still the one registered, so a pager that closes never leaves the player
/// a controller that no longer exists.
class PlayerPageController : public QObject, public IPlayerPageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::WorkoutPlayer *workoutPlayer READ workoutPlayer WRITE setWorkoutPlayer NOTIFY workoutPlayerChanged)
    Q_PROPERTY(bool registered READ registered WRITE setRegistered NOTIFY registeredChanged)
public:
    explicit PlayerPageController(QObject *parent = nullptr);
    ~PlayerPageController() override;

    WorkoutPlayer *workoutPlayer() const { return m_workoutPlayer; }
    void setWorkoutPlayer(WorkoutPlayer *player);
    bool registered() const { return m_registered; }
    void setRegistered(bool value);
    /// Whether the workout player's page moves reach this controller now.
    bool isRegistered() const;

    void animateToPage(int page, int durationMs) override;
    /// A move the page asks for itself, such as the landscape selection's.
    Q_INVOKABLE void moveTo(int page, int durationMs) { emit moveRequested(page, durationMs); }
    /// Registers again, as the pager does when it is shown anew.
    Q_INVOKABLE void claim();

signals:
    void workoutPlayerChanged();
    void registeredChanged();
    /// The pager moves to the page, animated over the duration (0 jumps).
    void moveRequested(int page, int durationMs);

private:
    void release();

    QPointer<WorkoutPlayer> m_workoutPlayer;
    bool m_registered = false;
};

} // namespace movara
