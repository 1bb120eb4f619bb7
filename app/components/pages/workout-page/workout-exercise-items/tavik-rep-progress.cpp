#include "components/pages/workout-page/workout-exercise-items/tavik-rep-progress.h"

namespace movara {

void TavikRepProgress::tick(const TavikRepFrame &frame)
{
    if (frame.isExercising && !m_wasExercising)
        reset();
    m_wasExercising = frame.isExercising;
    if (m_lastRepCount < frame.repCount) {
        m_lastRepCount = frame.repCount;
        clearRep();
    }
    if (frame.isExercising && frame.recordedReps < frame.repCount + 1) {
        if (!m_repStartTime) {
            m_repStartTime = frame.nowMs;
            m_wasMovingUp = true;
            m_turnTime.reset();
        }
        m_currentRepMs = frame.nowMs - *m_repStartTime;
        if (m_wasMovingUp && !frame.movingUp)
            m_turnTime = frame.nowMs;
        m_wasMovingUp = frame.movingUp;
        m_currentUpMs = m_turnTime ? *m_turnTime - *m_repStartTime : m_currentRepMs;
    } else {
        m_repStartTime.reset();
        m_turnTime.reset();
        m_currentRepMs = 0;
        m_currentUpMs = 0;
    }
}

void TavikRepProgress::reset()
{
    clearRep();
    m_lastRepCount = 0;
}

void TavikRepProgress::clearRep()
{
    m_repStartTime.reset();
    m_turnTime.reset();
    m_currentRepMs = 0;
    m_currentUpMs = 0;
    m_wasMovingUp = true;
}

} // namespace movara
