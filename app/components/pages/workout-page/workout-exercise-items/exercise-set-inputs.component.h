#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "components/pages/workout-page/workout-exercise-items/progressive-overload-assistant-hints.component.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"
#include "utils/tick-source.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class BaseExerciseWorkout;
class ExerciseSet;

/// One pill of a set row's heading: its icon (empty for none), text and theme fill token.
struct SetHeadingPill {
    QString icon;
    QString text;
    QString fill;

    bool operator==(const SetHeadingPill &) const = default;
};

/// One line of the band dialog.
struct SetBandChoice {
    QString label;
    Argb color;
    bool isSelected;
    std::optional<ResistanceBandValue> value;
};

/// The decisions of one set row of a running exercise: its heading and fills, which inputs it shows and
/// how narrow they get, the RIR choices, and what typing, choosing and ticking the check box do to the set
/// and the player. The row stands for the set at its position; every read goes to the player's exercise.
class ExerciseSetInputs {
public:
    /// The widths the inputs need side by side; below it the repetition input drops its buttons.
    static constexpr double kBaseWidth = 238;
    static constexpr double kWeightWidth = 90;
    static constexpr double kIntensityWidth = 64;
    /// How long a typed weight waits for more keystrokes before it is committed.
    static constexpr int kWeightCommitMs = 800;
    /// How long the inputs of a set done by typing stay untouched before the workout moves on from it.
    static constexpr int kTypedSetSettleMs = 1000;

    /// `weightTimer` runs the weight commit; `settleTimer`, when given, moves the workout on from a set done
    /// by typing, as the check box does.
    ExerciseSetInputs(BaseExercisePlayer &player, AppSettings &settings, int64_t index,
                      std::unique_ptr<ITickSource> weightTimer, std::unique_ptr<ITickSource> settleTimer = {});
    /// A weight still waiting stays in the set, uncommitted.
    ~ExerciseSetInputs();
    ExerciseSetInputs(const ExerciseSetInputs &) = delete;
    ExerciseSetInputs &operator=(const ExerciseSetInputs &) = delete;

    int64_t index() const { return m_index; }
    /// Null when the set is gone (deleted by another row).
    ExerciseSet *set() const;

    /// "2. Set", or "1. Set - Left" and "1. Set - Right" for the two sides of one set.
    QString heading() const;
    /// The row is at the current index of the current player while a set runs.
    bool isCurrentSet() const;
    /// As isCurrentSet, and the exercise is in one of its working phases.
    bool isActive() const;
    /// The set chip's theme token: "primaryAccent" while current, "success" when completed, else "background05".
    QString chipFill() const;
    /// The row's background token (see getSetBackground).
    QString background() const;

    double fullWidth() const;
    bool isRepInputCompact(double availableWidth) const;
    bool showsRepInput() const;
    bool showsWeightInput() const;
    bool showsRirInput() const;
    bool showsBandInput() const;

    /// The unit of the set's goal: the distance unit for distances, the prescription's own unit, else the
    /// preset's.
    QString metric() const;
    /// The set done at this position last time, when it was done at the same level.
    std::optional<ExerciseSet> previousSet() const;
    /// The prescription's label shows in the heading, unless the filled-in recommendation stands for it.
    bool showRepRangeLabel() const;
    /// The set's level, named in the heading only when the sets were done at more than one level.
    QString progressionName() const;
    /// The heading's pills after the set chip and the progression: the previous result or the prescription,
    /// then the rest (or EMOM round) that follows the set, highlighted while that rest runs.
    std::vector<SetHeadingPill> headingPills() const;
    /// The previous result drawn below the inputs, where the prescription took its place in the heading;
    /// empty when there is none, or while the overload assistant's hint holds that place.
    QString previousResultLine() const;
    /// The preset's records as they stood before this workout, which the trophy compares the set with, and
    /// whether the App shows personal records at all.
    void setRecords(std::optional<PersonalRecords> records, bool shown)
    {
        m_records = std::move(records);
        m_recordsShown = shown;
    }
    /// The records the set would beat, the most important first; none while records are not shown.
    QStringList prLabels() const;
    /// The overload assistant's hint below the inputs; empty when this row has none.
    QString hintText() const;
    ProgressiveOverloadAssistantHints::Direction hintDirection() const;
    /// The hint's progression button.
    void applyHint() { m_hints.apply(); }
    /// Whether the set carries a video, edited on the set's page.
    bool showsVideoEdit() const;

    /// The band options as the dialog lists them, the set's own marked.
    std::vector<SetBandChoice> bandChoices() const;
    /// The fill of the band button; none without a band.
    std::optional<Argb> bandColor() const;
    /// Writes the band of the choice at that position of bandChoices() into the set.
    void chooseBand(int choice);

    /// The set's note page: the exercise and the set as they are now, with the coach's thread.
    navigation::ExerciseSetPageOptions notePageOptions(std::shared_ptr<const MessageThread> coachThread) const;
    /// The button of a set in its working phase: ends the set (an EMOM round rests for what is left).
    void stop();

    /// The RIR choices, with the set's own value last when it is none of them.
    QStringList rirChoices() const;
    /// The position of the set's value among the choices; -1 without a value.
    int rirIndex() const;
    void chooseRir(const QString &choice);

    /// The repetition field's text as typed: filtered, then stored through the player at once. Typing (or the
    /// minus and plus) that completes the current set, while no set runs, moves the workout on from it once its
    /// shown inputs are filled and have stood for kTypedSetSettleMs: its rest starts, or the next member of a
    /// superset takes over, as the check box does it.
    QString typeReps(const QString &typed);
    void decreaseReps();
    void increaseReps();

    /// "kg" or "lbs".
    QString weightUnit() const;
    /// Stores the typed weight in the set at once and commits it to the player once typing pauses.
    void typeWeight(const QString &text);
    bool isWeightCommitPending() const;

    /// The check box: a set done by time alone is undone; any other set takes its recommendation, is
    /// stamped now and its rest starts. A set done by typing and ticked before it settled moves on once.
    void toggleCompleted();
    /// Whether a set done by typing waits to move the workout on.
    bool isTypedSetSettling() const;

private:
    BaseExerciseWorkout &exercise() const;
    bool isAtCurrentIndex() const;
    void commitWeight();
    /// Notes a change of the repetitions: whether it completed the current set, and when to move on from it.
    void repsChanged(bool wasDone);
    /// Restarts the wait of a set done by typing after a change of one of its inputs.
    void settleTypedSet();
    /// Moves the workout on from the set done by typing, once its shown inputs are filled.
    void finishTypedSet();

    BaseExercisePlayer &m_player;
    AppSettings &m_settings;
    int64_t m_index;
    std::unique_ptr<ITickSource> m_weightTimer;
    std::unique_ptr<ITickSource> m_settleTimer;
    std::optional<double> m_pendingWeight;
    /// The current set was completed by typing, and the workout has not moved on from it yet.
    bool m_completedByTyping = false;
    ProgressiveOverloadAssistantHints m_hints;
    std::optional<PersonalRecords> m_records;
    bool m_recordsShown = false;
};

} // namespace movara
