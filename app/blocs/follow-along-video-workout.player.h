#pragma once

#include "blocs/workout-session.h"

#include <QPointer>

#include <cstdint>

namespace movara {

class IMachineConnection;

/// The session of a follow-along workout: the athlete trains along with a guided video, on a fitness
/// machine when one is connected. It keeps the video position on the workout, so that an interrupted
/// workout resumes where the video stopped, and records every sample of the machine held while it runs.
class FollowAlongVideoWorkoutPlayer : public WorkoutSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A follow-along session belongs to the running workout.")
public:
    /// Follows the connection at once; without one, no machine is recorded.
    FollowAlongVideoWorkoutPlayer(WorkoutBloc &bloc, Workout workout, IMachineConnection *machine, QObject *parent = nullptr);
    ~FollowAlongVideoWorkoutPlayer() override;

    Workout &workout() override { return m_workout; }
    std::string sessionName() const override { return "FollowAlongVideoWorkoutPlayer"; }
    void dispose() override;

    /// Keeps the video position (whole seconds) on the workout; an unchanged position announces nothing.
    Q_INVOKABLE void updatePlaybackTime(qint64 seconds);

private:
    Workout m_workout;
    QPointer<IMachineConnection> m_machine;
};

} // namespace movara
