#pragma once

#include "components/pages/goal-journey-graph-page/graph-node-looks.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/schedule/schedule.model.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The status of an evolution for a program, declared in this order.
enum class EvoStatus { pending, fulfilled, applied, ignored };

/// Applied wins over ignored, ignored over fulfilled; pending otherwise.
EvoStatus evoStatusOf(const Schedule &schedule, const ExerciseEvolutionNew &evolution);
/// "_EvoStatus.applied".
std::string evoStatusName(EvoStatus status);

struct EvolutionActionRowLook {
    QString sign;
    QString text;
    bool struckThrough = false;
};

/// The node of an evolution: its status, what it adds and removes and, while locked, how far it is.
struct EvolutionGraphNodeLook {
    EvoStatus status = EvoStatus::pending;
    QString label;
    QString icon;
    /// "success", "muted" or "accent": the colour of the border, icon and label.
    QString tone;
    int borderWidth = 1;
    /// "undo", "chevron_right", or empty in a read-only tree.
    QString trailingIcon;
    std::vector<EvolutionActionRowLook> rows;
    bool showsProgress = false;
    double progress = 0;
    QString progressText;
    /// Taps open its preview only when the tree can execute evolutions.
    bool tappable = false;
    /// The preview undoes it.
    bool reverse = false;

    QVariantMap toVariant() const;
    double height() const;
};

EvolutionGraphNodeLook evolutionGraphNodeLook(const Schedule &schedule, const ExerciseEvolutionNew &evolution,
                                              bool hasCallback);

/// The smallest progress among the evolution's conditions that have a record; 0 when none has one.
double evolutionProgress(const Schedule &schedule, const ExerciseEvolutionNew &evolution);

/// The node of an exercise: its header (only when it has progressions) and one row per progression, or a
/// single row for the exercise itself.
struct EvolutionNodeItemLook {
    bool current = false;
    bool hasHeader = false;
    QString headerName;
    std::vector<GraphRowLook> rows;

    QVariantMap toVariant() const;
    double height() const;
};

/// A removed exercise counts as completed on every row, whatever its records say.
EvolutionNodeItemLook evolutionNodeItemLook(const Schedule &schedule, const ExercisePreset &preset, bool current,
                                            bool removed);

/// The node of an exercise of another category: the category's name and, when known, the exercise with an
/// empty bar.
struct CategoryNodeItemLook {
    QString title;
    QString categoryName;
    std::optional<GraphRowLook> row;

    QVariantMap toVariant() const;
};

CategoryNodeItemLook categoryNodeItemLook(const Schedule &schedule, const std::string &categoryName,
                                          const ExercisePreset *preset);

/// One row of a node. `progress` none counts as 0; `parent` is the preset of a progression row.
GraphRowLook evolutionNodeProgressionItemLook(const Schedule &schedule, const ExercisePreset &item,
                                                     const ExercisePreset *parent, std::optional<double> progress,
                                                     bool completed);

/// The bar of a row: "Completed" from 1 on; without a behaviour the goal description or "T.B.D."; else the
/// percentage and the goal ("3x8 Reps").
ProgressBarLook exercisePresetEvolutionProgressBarLook(double value, const ExercisePreset &preset,
                                                       const std::optional<ExerciseBehavior> &behavior,
                                                       const std::optional<std::string> &goalDescription);

/// The name a node shows: the name in the current language, "-" when there is none.
QString nodeName(const std::string &name);

} // namespace movara
