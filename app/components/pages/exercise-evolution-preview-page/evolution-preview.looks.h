#pragma once

#include "components/content-cards/content-records.h"
#include "components/shared/exercises/exercise-handle.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class ExerciseEvolution;
class ExerciseEvolutionNew;
class Routine;
class Schedule;

/// One exercise row of an evolution preview: an exercise card, else a preset row, else the plain text.
class EvolutionPreviewRowLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionPreviewRowLook)
    /// The row's place in the running count over all sections; what a tap on it reports.
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(bool hasExercise READ hasExercise CONSTANT)
    Q_PROPERTY(movara::ExerciseHandle exercise MEMBER exercise CONSTANT)
    Q_PROPERTY(bool hasPreset READ hasPreset CONSTANT)
    Q_PROPERTY(movara::PresetRecord preset MEMBER preset CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded CONSTANT)
    /// Whether the opened row also shows the exercise's own evolutions.
    Q_PROPERTY(bool showEvolutions MEMBER showEvolutions CONSTANT)
    /// The row is open and shows the evolution blocks of its exercise below its card.
    Q_PROPERTY(bool showsOwnEvolutions READ showsOwnEvolutions CONSTANT)
    /// Among them the card that explains why the exercise is not trained yet: only for a locked exercise,
    /// as on the routine page.
    Q_PROPERTY(bool showsOwnUnlock READ showsOwnUnlock CONSTANT)
public:
    int number = -1;
    ExerciseHandle exercise;
    PresetRecord preset;
    QString text;
    bool isExpanded = false;
    bool showEvolutions = false;

    bool hasExercise() const { return exercise.isValid(); }
    bool hasPreset() const { return !hasExercise() && preset.isValid(); }
    bool showsOwnEvolutions() const { return hasExercise() && isExpanded && showEvolutions; }
    bool showsOwnUnlock() const;
    /// What a reader sees in the row: the exercise's or preset's name, else the text.
    QString shownName() const;
};

/// A heading with its rows; a section without rows is never made.
class EvolutionPreviewSectionLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionPreviewSectionLook)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QVariantList rows READ rowList CONSTANT)
public:
    /// "replacedExercises", "addedExercises" or "unlockExercises".
    QString key;
    QString heading;
    std::vector<EvolutionPreviewRowLook> rows;

    QVariantList rowList() const;
};

/// The whole preview page of one evolution, in either scheme.
class EvolutionPreviewLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionPreviewLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// No schedule yet: only a progress indicator, no bottom area.
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QVariantList sections READ sectionList CONSTANT)
    Q_PROPERTY(QString explanation MEMBER explanation CONSTANT)
    /// Only the ready form offers "Skip For Now".
    Q_PROPERTY(bool showsSkip MEMBER showsSkip CONSTANT)
    Q_PROPERTY(QString skipLabel MEMBER skipLabel CONSTANT)
    Q_PROPERTY(QString executeLabel MEMBER executeLabel CONSTANT)
    /// The not-ready form's override button stands on red.
    Q_PROPERTY(bool executeIsOverride MEMBER executeIsOverride CONSTANT)
public:
    QString title;
    bool loading = true;
    QString message;
    std::vector<EvolutionPreviewSectionLook> sections;
    QString explanation;
    bool showsSkip = false;
    QString skipLabel;
    QString executeLabel;
    bool executeIsOverride = false;

    QVariantList sectionList() const;
};

/// What decides the message and the bottom area, whichever the scheme.
struct EvolutionReadiness {
    bool reverse = false;
    bool ready = false;
    bool isUnlocking = false;
    /// The exercises the message speaks of: one gives the singular sentence, any other count the plural.
    size_t exerciseCount = 0;
    QString conditions;
    /// Shown instead of the four readiness sentences (an optional evolution's own text).
    std::optional<QString> messageOverride;
};

/// The message and the bottom area; sections are the caller's.
EvolutionPreviewLook evolutionPreviewFrame(const EvolutionReadiness &readiness);

/// Every action unlocks: an empty list counts as all "unlock", an absent list does not.
bool isUnlockingEvolution(const ExerciseEvolution &evolution);
/// No action removes an exercise (absent or empty lists included).
bool isUnlockingEvolutionNew(const ExerciseEvolutionNew &evolution);

/// The older scheme's page for the exercise the evolution belongs to, over the calling page's routine.
/// `schedule` null: still loading. `expandedRow` is the one opened row, if any. An evolution that cannot be
/// evaluated (an operator other than "and" and "or") counts as not fulfilled, and is logged.
EvolutionPreviewLook exerciseEvolutionPreview(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                              Routine *routine, const Schedule *schedule, bool reverse, bool isUnlocking,
                                              std::optional<int> expandedRow);
/// The newer scheme's page. `schedule` null: still loading.
EvolutionPreviewLook exerciseEvolutionPreviewNew(const ExerciseEvolutionNew &evolution, const Schedule *schedule,
                                                 bool reverse, bool isUnlocking);

/// The row that stays open after a tap on `row`: a second tap on the open row closes it unless the row says
/// it stays open (`isCollapsed` false).
std::optional<int> selectEvolutionPreviewRow(std::optional<int> expanded, int row, std::optional<bool> isCollapsed);

/// "Skip For Now": the evolution is ignored in the schedule from now on (a set: added once).
void ignoreEvolution(Schedule &schedule, const std::string &evolutionId);

} // namespace movara
