#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.page.h"

#include <QStringList>
#include <QVariantList>

namespace movara::workout_muscle_group_selection {

/// The keys of the map whose value is 1 (1.0 or the integer 1), in the map's order; none without a map.
QStringList chosenKeys(const Json *map);
/// A tap on an option: creates the map on the way; an absent or 0 value becomes 1.0, anything else 0.0.
void toggleChoice(Json &answers, const std::string &mapKey, const std::string &key);

/// A single workout's choice of muscle groups over one map of the answers, on or off per group (1.0 or
/// 0.0). Keys that no option shows stay as they are; no number of choices is required.
class WorkoutMuscleGroupChoicePage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
    /// {key, title, muscles} rows in the order shown.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(QStringList selectedKeys READ selectedKeys NOTIFY selectionChanged)
public:
    WorkoutMuscleGroupChoicePage(std::string mapKey, const std::vector<muscle_group_selection_v4::MuscleGroupOption> &options,
                                 QObject *parent = nullptr);

    QVariantList options() const;
    QStringList selectedKeys() const;
    Q_INVOKABLE void toggle(const QString &key);

signals:
    void selectionChanged();

private:
    std::string m_mapKey;
    const std::vector<muscle_group_selection_v4::MuscleGroupOption> &m_options;
};

/// Which muscle groups the generated workout trains ("muscleGroupPriorityRatio").
class WorkoutMuscleGroupSelectionState : public WorkoutMuscleGroupChoicePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WorkoutMuscleGroupSelectionState(QObject *parent = nullptr);
};

/// Which areas the generated workout stretches ("mobilityMuscleGroupPriorities").
class WorkoutMobilityMuscleGroupSelectionState : public WorkoutMuscleGroupChoicePage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WorkoutMobilityMuscleGroupSelectionState(QObject *parent = nullptr);
};

} // namespace movara::workout_muscle_group_selection
