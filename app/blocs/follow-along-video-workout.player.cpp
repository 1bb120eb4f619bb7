#include "blocs/follow-along-video-workout.player.h"

#include "blocs/machine-connection.interface.h"

namespace movara {

FollowAlongVideoWorkoutPlayer::FollowAlongVideoWorkoutPlayer(WorkoutBloc &bloc, Workout workout,
                                                             IMachineConnection *machine, QObject *parent)
    : WorkoutSession(bloc, parent), m_workout(std::move(workout)), m_machine(machine)
{
    if (m_machine) {
        connect(m_machine, &IMachineConnection::sampled, this, [this](const FtmsWorkoutDataPoint &sample) {
            // A workout made from a routine has no list yet, and a workout without one records nothing.
            if (!m_workout.dataPoints)
                m_workout.dataPoints.emplace();
            m_workout.addFtmsDataPoint(sample);
            emit changed();
        });
    }
}

FollowAlongVideoWorkoutPlayer::~FollowAlongVideoWorkoutPlayer()
{
    dispose();
}

void FollowAlongVideoWorkoutPlayer::dispose()
{
    // The connection and its machine stay as they are for the next workout.
    if (m_machine)
        disconnect(m_machine, nullptr, this, nullptr);
    m_machine = nullptr;
}

void FollowAlongVideoWorkoutPlayer::updatePlaybackTime(qint64 seconds)
{
    if (m_workout.playbackTime == seconds)
        return;
    m_workout.playbackTime = seconds;
    emit changed();
}

} // namespace movara
