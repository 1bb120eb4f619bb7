#include "components/pages/exercise-evolution-preview-page/evolution-preview.looks.h"

#include "components/shared/exercises/exercise-evolutions.component.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/schedule.model.h"
#include "utils/handle-exercise-evolutions.h"
#include "utils/logging.h"

#include <algorithm>
#include <memory>

namespace movara {

namespace {

auto *texts()
{
    return Texts::instance().routine()->evolutionPreview();
}

/// Numbers the rows in screen order and leaves out the sections without rows.
void addSections(EvolutionPreviewLook &look, std::vector<EvolutionPreviewSectionLook> sections,
                 std::optional<int> expandedRow)
{
    int number = 0;
    for (EvolutionPreviewSectionLook &section : sections) {
        if (section.rows.empty())
            continue;
        for (EvolutionPreviewRowLook &row : section.rows) {
            row.number = number++;
            row.isExpanded = expandedRow == row.number;
        }
        look.sections.push_back(std::move(section));
    }
}

ValuePtr<ExerciseRoutine> copyOf(const ExerciseRoutine *exercise)
{
    const std::optional<Json> json = exerciseToJson(exercise);
    return json ? exerciseFromJson(*json) : ValuePtr<ExerciseRoutine>();
}

EvolutionPreviewRowLook exerciseRow(ValuePtr<ExerciseRoutine> exercise, const QString &otherwise)
{
    EvolutionPreviewRowLook row;
    if (exercise)
        row.exercise = ExerciseHandle::plan(std::move(exercise));
    else
        row.text = otherwise;
    return row;
}

/// The row of a removed exercise without its own record: the routine's exercise of that id, else the id.
EvolutionPreviewRowLook removedExerciseRow(const ExerciseTransformAction &action, Routine *routine)
{
    if (action.exercise)
        return exerciseRow(action.exercise, {});
    const std::string id = action.removeExerciseId.value_or("");
    const ExerciseRoutine *found = routine ? routine->getExerciseFirstWhere([&id](const ExerciseRoutine &exercise) {
        if (const auto *base = dynamic_cast<const BaseExerciseRoutine *>(&exercise))
            // An absent preset id names nothing, not even an absent id to remove.
            return base->id == id || base->presetId == id;
        return exercise.id == id;
    }) : nullptr;
    return exerciseRow(found ? copyOf(found) : ValuePtr<ExerciseRoutine>(),
                       QString::fromStdString(action.removeExerciseId.value_or("-")));
}

bool hasType(const ExerciseTransformAction &action, const char *type)
{
    return action.type == type;
}

/// A preset without a behaviour is shown as the catalogue shows it; one with a behaviour as the routine
/// exercise it becomes.
EvolutionPreviewRowLook presetRow(const ExercisePreset &preset)
{
    EvolutionPreviewRowLook row;
    if (preset.behavior) {
        try {
            BaseExerciseRoutine exercise = BaseExerciseRoutine::fromJson(preset.toJson());
            exercise.baseExerciseFieldMigration();
            exercise.migrateToNewAttachment();
            row.exercise = ExerciseHandle::plan(std::move(exercise));
            return row;
        } catch (const std::exception &error) {
            // A preset the routine form cannot read is still worth showing as the catalogue shows it.
            log().warning(std::string("showing an evolution's preset as a routine exercise failed: ") + error.what());
        }
    }
    row.preset = PresetRecord(std::make_shared<const ExercisePreset>(preset));
    return row;
}

} // namespace

QString EvolutionPreviewRowLook::shownName() const
{
    if (const ExerciseRoutine *plan = exercise.plan())
        return QString::fromStdString(plan->localizedName());
    if (preset.isValid())
        return preset.name;
    return text;
}

bool EvolutionPreviewRowLook::showsOwnUnlock() const
{
    const auto *base = dynamic_cast<const BaseExerciseRoutine *>(exercise.plan());
    return showsOwnEvolutions() && base && base->exerciseEvolutions && base->prerequisiteFulfilled == false;
}

QVariantList EvolutionPreviewSectionLook::rowList() const
{
    return evolutionLooks(rows);
}

QVariantList EvolutionPreviewLook::sectionList() const
{
    return evolutionLooks(sections);
}

EvolutionPreviewLook evolutionPreviewFrame(const EvolutionReadiness &readiness)
{
    auto *t = texts();
    EvolutionPreviewLook look;
    look.title = t->routineChange();
    look.loading = false;
    const double n = static_cast<double>(readiness.exerciseCount);
    if (readiness.reverse)
        look.message = t->youHavePreviouslyAcceptedTheFollowingProgression();
    else if (readiness.messageOverride)
        look.message = *readiness.messageOverride;
    else if (readiness.ready)
        look.message = readiness.isUnlocking ? t->youAreReadyToUnlock(readiness.conditions, n)
                                             : t->youAreReadyToProgress(readiness.conditions, n);
    else
        look.message = readiness.isUnlocking ? t->youAreReadyWhenUnlock(readiness.conditions, n)
                                             : t->youAreReadyWhenProgress(readiness.conditions, n);

    if (readiness.reverse) {
        look.explanation = t->reverseProgressionExplanation();
        look.executeLabel = t->reverseProgression();
    } else if (readiness.ready) {
        look.explanation = readiness.isUnlocking ? t->doYouWantToUnlockNow() : t->doYouWantToProgressNow();
        look.showsSkip = true;
        look.skipLabel = t->skipForNow();
        look.executeLabel = readiness.isUnlocking ? t->unlockNow() : t->progressNow();
    } else {
        look.explanation = readiness.isUnlocking ? t->weWillInformYouWhenWeThinkYouAreReadyToUnlock()
                                                 : t->weWillInformYouWhenWeThinkYouAreReadyToProgress();
        // The override reads the same whether it unlocks or progresses.
        look.executeLabel = t->overrideAndProgressNow();
        look.executeIsOverride = true;
    }
    return look;
}

bool isUnlockingEvolution(const ExerciseEvolution &evolution)
{
    return evolution.actions && std::all_of(evolution.actions->begin(), evolution.actions->end(),
                                            [](const ExerciseTransformAction &action) { return hasType(action, "unlock"); });
}

bool isUnlockingEvolutionNew(const ExerciseEvolutionNew &evolution)
{
    const auto &actions = evolution.actions;
    return !actions || std::none_of(actions->begin(), actions->end(),
                                    [](const ExerciseEvolutionActionNew &action) { return action.removeId.has_value(); });
}

EvolutionPreviewLook exerciseEvolutionPreview(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                              Routine *routine, const Schedule *schedule, bool reverse, bool isUnlocking,
                                              std::optional<int> expandedRow)
{
    if (!schedule)
        return {};
    const std::vector<ExerciseTransformAction> actions = evolution.actions.value_or(std::vector<ExerciseTransformAction>{});
    bool fulfilled = false;
    try {
        fulfilled = hasFulfilledExerciseEvolution(evolution, *schedule);
    } catch (const std::exception &error) {
        // The page still shows what the evolution would change, and lets the user override.
        log().warning(std::string("evaluating the evolution failed: ") + error.what());
    }
    const bool optional = evolution.isOptional == true;

    EvolutionReadiness readiness;
    readiness.reverse = reverse;
    readiness.ready = optional || fulfilled;
    readiness.isUnlocking = isUnlocking;
    readiness.exerciseCount = static_cast<size_t>(std::count_if(actions.begin(), actions.end(), [](const auto &action) {
        return hasType(action, "add") || hasType(action, "unlock");
    }));
    readiness.conditions = QString::fromStdString(evolution.whenConditionExplanationText.value_or(""));
    if (optional)
        readiness.messageOverride = QString::fromStdString(evolution.explanationOverride.value_or(""));
    EvolutionPreviewLook look = evolutionPreviewFrame(readiness);

    auto *t = texts();
    EvolutionPreviewSectionLook removed{QStringLiteral("replacedExercises"), t->replacedExercises(), {}};
    EvolutionPreviewSectionLook added{QStringLiteral("addedExercises"), t->addedExercises(), {}};
    EvolutionPreviewSectionLook unlocked{QStringLiteral("unlockExercises"), t->unlockExercises(), {}};
    for (const ExerciseTransformAction &action : actions) {
        if (hasType(action, "remove")) {
            removed.rows.push_back(removedExerciseRow(action, routine));
        } else if (hasType(action, "add")) {
            EvolutionPreviewRowLook row = exerciseRow(action.exercise, t->notFound());
            row.showEvolutions = true;
            added.rows.push_back(std::move(row));
        } else if (hasType(action, "unlock")) {
            unlocked.rows.push_back(exerciseRow(ValuePtr<ExerciseRoutine>(exercise), {}));
        }
    }
    addSections(look, {std::move(removed), std::move(added), std::move(unlocked)}, expandedRow);
    return look;
}

EvolutionPreviewLook exerciseEvolutionPreviewNew(const ExerciseEvolutionNew &evolution, const Schedule *schedule,
                                                 bool reverse, bool isUnlocking)
{
    if (!schedule)
        return {};
    const std::vector<ExerciseEvolutionActionNew> actions =
        evolution.actions.value_or(std::vector<ExerciseEvolutionActionNew>{});
    EvolutionReadiness readiness;
    readiness.reverse = reverse;
    readiness.ready = checkEvolutionConditions(*schedule, evolution);
    readiness.isUnlocking = isUnlocking;
    readiness.exerciseCount = static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [](const auto &action) { return action.add.has_value(); }));
    readiness.conditions = QString::fromStdString(evolution.whenConditionExplanation());
    EvolutionPreviewLook look = evolutionPreviewFrame(readiness);

    auto *t = texts();
    EvolutionPreviewSectionLook removed{QStringLiteral("replacedExercises"), t->replacedExercises(), {}};
    EvolutionPreviewSectionLook added{QStringLiteral("addedExercises"), t->addedExercises(), {}};
    for (const ExerciseEvolutionActionNew &action : actions) {
        // A replacing action is listed in both sections.
        if (action.removeId) {
            if (action.removed) {
                removed.rows.push_back(presetRow(*action.removed));
            } else {
                EvolutionPreviewRowLook row;
                row.text = t->notFoundId(QString::fromStdString(*action.removeId));
                removed.rows.push_back(std::move(row));
            }
        }
        if (action.add)
            added.rows.push_back(presetRow(*action.add));
    }
    // The newer scheme's rows do not open.
    addSections(look, {std::move(removed), std::move(added)}, std::nullopt);
    return look;
}

std::optional<int> selectEvolutionPreviewRow(std::optional<int> expanded, int row, std::optional<bool> isCollapsed)
{
    if (expanded == row)
        return isCollapsed.value_or(true) ? std::nullopt : expanded;
    return row;
}

void ignoreEvolution(Schedule &schedule, const std::string &evolutionId)
{
    if (!schedule.ignoredExerciseEvolutionIds)
        schedule.ignoredExerciseEvolutionIds.emplace();
    std::vector<std::string> &ignored = *schedule.ignoredExerciseEvolutionIds;
    if (std::find(ignored.begin(), ignored.end(), evolutionId) == ignored.end())
        ignored.push_back(evolutionId);
}

} // namespace movara
