#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/json.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The ability an exercise of a personal program stands for, below its opened preview: its name and
/// muscles and the two ways to change what the ability gets. The program variant follows the program's
/// volume configuration; the combined variant a phase's ability configuration.
class AbilityOptionPreviewLook {
    Q_GADGET
    QML_VALUE_TYPE(abilityOptionPreviewLook)
    Q_PROPERTY(bool visible READ visible CONSTANT)
    Q_PROPERTY(bool isCombined READ isCombined CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// The secondary muscles alone do not show the figure.
    Q_PROPERTY(bool showsMuscles MEMBER showsMuscles CONSTANT)
    Q_PROPERTY(QStringList primaryMuscleGroups MEMBER primaryMuscleGroups CONSTANT)
    Q_PROPERTY(QStringList secondaryMuscleGroups MEMBER secondaryMuscleGroups CONSTANT)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups MEMBER primaryStretchedMuscleGroups CONSTANT)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups MEMBER secondaryStretchedMuscleGroups CONSTANT)
public:
    enum class Variant { none, program, combined };

    Variant variant = Variant::none;
    QString name;
    bool showsMuscles = false;
    QStringList primaryMuscleGroups, secondaryMuscleGroups, primaryStretchedMuscleGroups, secondaryStretchedMuscleGroups;
    /// The program variant: the ability and the phase key its options are chosen under.
    std::optional<ProgramAbility> programAbility;
    std::string variantKey = "default";

    bool visible() const { return variant != Variant::none; }
    bool isCombined() const { return variant == Variant::combined; }
    /// The buttons stand in the title row from this width on, below it in a row of their own before.
    static constexpr double kWideFrom = 680;
    static bool buttonsInTitleRow(double width) { return width >= kWideFrom; }
};

/// The ability preview of the exercise in the routine of the program: the program variant when the
/// program's volume configuration has its main ability, else the combined one when the routine's phase has
/// an ability configuration for it, else none.
AbilityOptionPreviewLook abilityOptionPreview(const SequentialSchedule *program, const Routine *routine,
                                              const BaseExerciseRoutine &exercise);

/// The phases' ability configurations in phase order, phases without one skipped.
std::vector<AbilityConfigGroup> abilityConfigGroups(const SequentialSchedule &program);

// What the configuration and swap pages' saves change in the program, before it is regenerated. The
// program's answers are created as an empty map when it has none, so the equipment always has a place.

/// The program's volume configuration page saved: its configuration and equipment replace the program's.
void saveProgramConfig(SequentialSchedule &program, const ProgramConfig &config, const std::vector<std::string> &equipment);
/// The program ability's swap page saved: the ability replaces the first of its key in every category; the
/// equipment is written only where the answers already hold an "equipment" entry.
void saveSwappedProgramAbility(SequentialSchedule &program, const ProgramAbility &ability,
                               const std::vector<std::string> &equipment);
/// Each phase takes the first of the groups whose key is its group's key, else whose name is its group's name
/// (neither absent); phases without a match keep theirs.
void matchAbilityConfigGroups(SequentialSchedule &program, const std::vector<AbilityConfigGroup> &groups);
/// The phases' configuration page saved: the groups are matched back to their phases and the equipment written.
void saveAbilityConfigGroups(SequentialSchedule &program, const std::vector<AbilityConfigGroup> &groups,
                             const std::vector<std::string> &equipment);
/// The phases' replace page saved, one configuration per group in group order: every ability of the main
/// ability's key in group i becomes configuration i. Missing configurations leave their group as it was.
void saveReplacedAbilityConfigs(SequentialSchedule &program, const std::string &mainAbility,
                                const std::vector<AbilityConfig> &configs, const std::vector<std::string> &equipment);

} // namespace movara
