#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/schedule/schedule.model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the expandable preview of a plain exercise shows besides the card: the include toggle of an optional
/// exercise, which parts of its body stand, and its two bottom actions.
class BaseExercisePreviewRules {
    Q_GADGET
    QML_VALUE_TYPE(baseExercisePreviewRules)
    Q_PROPERTY(bool showsIncludeToggle MEMBER showsIncludeToggle CONSTANT)
    Q_PROPERTY(QString includeIcon MEMBER includeIcon CONSTANT)
    Q_PROPERTY(bool includeAccent MEMBER includeAccent CONSTANT)
    Q_PROPERTY(bool showsDetails MEMBER showsDetails CONSTANT)
    Q_PROPERTY(bool showsUnlock MEMBER showsUnlock CONSTANT)
    Q_PROPERTY(bool showsUpcomingEvolution MEMBER showsUpcomingEvolution CONSTANT)
    Q_PROPERTY(bool showsUpcomingEvolutionNew MEMBER showsUpcomingEvolutionNew CONSTANT)
    Q_PROPERTY(bool showsReverseEvolution MEMBER showsReverseEvolution CONSTANT)
    Q_PROPERTY(QString progressionsText MEMBER progressionsText CONSTANT)
    Q_PROPERTY(bool showsReplace MEMBER showsReplace CONSTANT)
    Q_PROPERTY(QString statisticsPresetId MEMBER statisticsPresetId CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString coachInstruction MEMBER coachInstruction CONSTANT)
    Q_PROPERTY(bool hasOverview MEMBER hasOverview CONSTANT)
    Q_PROPERTY(QString overviewSetsLabel MEMBER overviewSetsLabel CONSTANT)
    Q_PROPERTY(QStringList overviewLabels MEMBER overviewLabels CONSTANT)
    /// Maps with "setIndex" and "cells".
    Q_PROPERTY(QVariantList overviewRows MEMBER overviewRows CONSTANT)
public:
    bool showsIncludeToggle = false;
    /// "check" while included, else "add".
    QString includeIcon;
    bool includeAccent = false;
    /// Everything between the media and the bottom actions.
    bool showsDetails = true;
    bool showsUnlock = false;
    bool showsUpcomingEvolution = false;
    bool showsUpcomingEvolutionNew = false;
    bool showsReverseEvolution = false;
    /// "1 Progression available", "3 Progressions available"; empty without progressions.
    QString progressionsText;
    bool showsReplace = true;
    /// The preset the statistics page opens for: the preset id, else the exercise's own id.
    QString statisticsPresetId;
    /// Markdown; empty shows no note card.
    QString note;
    QString coachInstruction;
    bool hasOverview = false;
    QString overviewSetsLabel;
    QStringList overviewLabels;
    QVariantList overviewRows;

    /// `governedByAbility`: the page state finds a program ability or an ability configuration for the
    /// exercise, which is then swapped through its ability preview instead.
    static BaseExercisePreviewRules of(BaseExerciseRoutine &exercise, bool showEvolutionHints, bool governedByAbility);
};

/// The include toggle's press: an absent flag counts as not included, so the first press includes.
void toggleIncluded(BaseExerciseRoutine &exercise);

/// The equipment names the program's questionnaire answers hold: "equipment" as a map with the names under
/// "equipment", or in its older form as the bare list of names. None when the program has no such answer.
std::optional<std::vector<std::string>> programEquipment(const Schedule *program);

} // namespace movara
