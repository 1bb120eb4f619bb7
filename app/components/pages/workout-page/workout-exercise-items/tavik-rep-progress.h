#pragma once

#include <cstdint>
#include <optional>

namespace movara {

/// What the rep-timing chart reads of the sensor on each frame.
struct TavikRepFrame {
    int64_t nowMs = 0;
    int repCount = 0;
    bool isExercising = false;
    bool movingUp = false;
    /// Repetitions the current set already holds timings of.
    int recordedReps = 0;
};

/// Times the repetition in progress frame by frame: from the first frame it is seen, and up to the frame the
/// sensor stops reporting the weight moving up. A completed repetition, or a new set, starts it again.
class TavikRepProgress {
public:
    void tick(const TavikRepFrame &frame);
    void reset();

    int64_t currentRepMs() const { return m_currentRepMs; }
    /// Equals currentRepMs while the repetition still moves up.
    int64_t currentUpMs() const { return m_currentUpMs; }
    bool showsCurrentRep() const { return m_repStartTime.has_value() && m_wasExercising; }

private:
    void clearRep();

    std::optional<int64_t> m_repStartTime;
    std::optional<int64_t> m_turnTime;
    int64_t m_currentRepMs = 0;
    int64_t m_currentUpMs = 0;
    bool m_wasExercising = false;
    int m_lastRepCount = 0;
    bool m_wasMovingUp = true;
};

} // namespace movara
