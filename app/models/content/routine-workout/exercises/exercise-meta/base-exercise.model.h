#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"
#include "models/json.h"
#include "models/label-item.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The names of the equipment that the distance sensor can measure.
const std::vector<std::string> &tavikCompatibleEquipment();

/// The use of one catalogue exercise with sets, shared by the plan form (Family = ExerciseRoutine) and the
/// log form (Family = ExerciseWorkout). The identity keys that the preset and the exercise share are held once,
/// in their common virtual base; "note" is the exercise's own stored text.
template <typename Family> class BaseExercise : public ExercisePreset, public Family {
public:
    std::optional<std::string> selectedProgressionId;
    std::optional<bool> isCustomPresetExercise;
    std::optional<bool> useSecondsGoal;
    std::optional<int64_t> secondsGoal;
    std::optional<bool> useRepGoal;
    std::optional<int64_t> repGoal;
    std::optional<std::string> intensity;
    std::optional<std::string> repRange;
    std::optional<std::string> rpe;
    std::optional<std::vector<LabelItem>> labels;
    std::optional<int64_t> exerciseDuration;
    std::optional<bool> disableRepInput;
    std::optional<bool> disableReplaceExercise;
    std::optional<std::string> exercisePrerequisiteText;
    std::optional<std::string> replacesExerciseId;
    std::optional<bool> isReplaced;
    std::optional<std::string> replacedByExerciseId;
    std::optional<bool> isSuccessInput;
    std::optional<bool> isMissingEquipment;
    std::optional<bool> isOptional;
    std::optional<bool> isIncluded;
    std::optional<bool> isWarmup;
    std::optional<bool> isGoalExercises;
    std::optional<std::vector<std::string>> journeyGoalIds;
    std::optional<std::string> routineNamePart;

    std::string localizedName() const override { return Exercise::localizedName(); }
    /// The exercise's own stored note; "noteLocalized" does not feed it.
    std::optional<std::string> localizedNote() const override { return note; }

    /// Builds a behaviour from the legacy goal fields when the exercise has none.
    void baseExerciseFieldMigration();

    /// The selected progression with the exercise's values filled into its empty fields, else the exercise.
    ExercisePreset &getPreset();
    /// The behaviour of a set: a set-specific entry that overrides, else the effective behaviour, else a default.
    virtual ExerciseBehavior getBehavior(std::optional<int64_t> setIndex = std::nullopt);
    std::optional<int64_t> getRest(std::optional<int64_t> setIndex = std::nullopt);
    std::optional<int64_t> getLastRest();
    std::string getRestString(int64_t setIndex);
    std::optional<std::string> getNote();
    std::optional<std::string> getPresetId() const;
    bool isWeightedExercise() const;
    bool isTavikCompatible() const;
    /// Seconds one set takes, with the rest after it, by the form's own general behaviour.
    int64_t exercisingDuration() const;

    Progression *getProgressionById(const std::string &progressionId);
    Progression *getSelectedProgression() const;
    Progression *prevProgression() const;
    Progression *nextProgression() const;
    bool hasPrevProgression() const;
    bool hasNextProgression() const;
    virtual void selectProgression(const std::string &progressionId);

protected:
    BaseExercise() = default;

    /// Every key of the common exercise, preset and base exercise field sets, in written order: the preset's
    /// keys that the other two place themselves are taken from them.
    static const json::FieldTable<BaseExercise> &baseExerciseFields();
    void readBaseExerciseFields(const Json &j) { json::readFields(j, *this, baseExerciseFields()); }
    void writeBaseExerciseFields(Json &j) const { json::writeFields(j, *this, baseExerciseFields()); }
    /// Step 1 of getRest for the log form: the rest between the sides of a bilateral set, when it applies.
    virtual bool bilateralRestApplies(int64_t) const { return false; }

private:
    int selectedIndex() const;
    /// The behaviour that getBehavior() without a set index answers with, found without filling the level.
    const ExerciseBehavior *generalBehavior() const;
    /// The pause after a set that the duration estimate adds.
    int64_t restForEstimate() const;
};

} // namespace movara

#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.inl"
