#pragma once

#include <QString>

namespace movara {

class AppSettings;
class BaseExercisePlayer;

/// What the overload assistant says under the set it is about: the current set while it runs, the next one
/// during the rest after it; and whether it advises moving to a harder or an easier progression.
class ProgressiveOverloadAssistantHints {
public:
    enum class Direction { none, progress, regress };

    ProgressiveOverloadAssistantHints(BaseExercisePlayer &player, AppSettings &settings);

    /// Whether the set at the index is the one the hint is about, while the assistant is on and shown.
    bool isHintRow(int64_t index) const;
    /// The assistant's recommendation for the set at the index; empty without one, so the hint takes no space.
    QString text(int64_t index) const;
    /// The progression button beside the hint: only while a progression is selected and there is one to move to.
    Direction direction() const;
    /// The button: moves to the next (or previous) progression, recomputes the recommendation, then lets the
    /// views show the new state.
    void apply();

private:
    BaseExercisePlayer &m_player;
    AppSettings &m_settings;
};

} // namespace movara
