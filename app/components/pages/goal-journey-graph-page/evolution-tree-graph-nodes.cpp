#include "components/pages/goal-journey-graph-page/evolution-tree-graph-nodes.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/services/model-services.h"
#include "utils/handle-exercise-evolutions.h"
#include "utils/list-or-empty.h"

#include <algorithm>

namespace movara {

namespace {

QString treeText(const char *key)
{
    return QString::fromStdString(services::text(std::string("program.evolutionTreeGraph.") + key));
}

bool holdsId(const std::optional<std::vector<std::string>> &list, const std::string &value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

const ExerciseEvolutionProgress *progressRecord(const Schedule &schedule, const std::optional<std::string> &key)
{
    if (!key || !schedule.exerciseEvolutionProgresses)
        return nullptr;
    const auto &records = *schedule.exerciseEvolutionProgresses;
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto &entry) { return entry.first == *key; });
    return found == records.end() ? nullptr : &found->second;
}

/// A preset's record: by its exercise status id, else its preset id.
const ExerciseEvolutionProgress *presetRecord(const Schedule &schedule, const ExercisePreset &preset)
{
    return progressRecord(schedule, preset.exerciseStatusId ? preset.exerciseStatusId : preset.presetId);
}

const ProgressionEvolutionProgress *progressionRecord(const ExerciseEvolutionProgress *record, const std::string &id)
{
    if (!record || !record->progressionStatuses)
        return nullptr;
    const auto &statuses = *record->progressionStatuses;
    const auto found = std::find_if(statuses.begin(), statuses.end(), [&](const auto &entry) { return entry.first == id; });
    return found == statuses.end() ? nullptr : &found->second;
}

QString goalLabel(const ExercisePreset &preset, const ExerciseBehavior &behavior, bool &muted)
{
    const int64_t sets = behavior.numberOfSetsForProgress.value_or(0);
    const std::string prefix = sets >= 2 ? std::to_string(sets) + "x" : "";
    if (behavior.repRange) {
        const std::string reps = behavior.maxRepRange ? std::to_string(*behavior.maxRepRange) : *behavior.repRange;
        return QString::fromStdString(prefix + reps + " " + behavior.repRangeMetric.value_or("Reps"));
    }
    if (behavior.goal) {
        const std::string unit = behavior.hasSetSpecificRepRange() ? preset.getMetric() : "Sec.";
        return QString::fromStdString(prefix + std::to_string(*behavior.goal) + " " + unit);
    }
    muted = false;
    return treeText("tbd");
}

} // namespace

QString nodeName(const std::string &name)
{
    return name.empty() ? QStringLiteral("-") : QString::fromStdString(name);
}

EvoStatus evoStatusOf(const Schedule &schedule, const ExerciseEvolutionNew &evolution)
{
    const std::string id = evolution.id.value_or("");
    if (holdsId(schedule.appliedExerciseEvolutionIds, id))
        return EvoStatus::applied;
    if (holdsId(schedule.ignoredExerciseEvolutionIds, id))
        return EvoStatus::ignored;
    if (checkEvolutionConditions(schedule, evolution))
        return EvoStatus::fulfilled;
    return EvoStatus::pending;
}

std::string evoStatusName(EvoStatus status)
{
    switch (status) {
    case EvoStatus::pending:
        return "_EvoStatus.pending";
    case EvoStatus::fulfilled:
        return "_EvoStatus.fulfilled";
    case EvoStatus::applied:
        return "_EvoStatus.applied";
    case EvoStatus::ignored:
        return "_EvoStatus.ignored";
    }
    return {};
}

double evolutionProgress(const Schedule &schedule, const ExerciseEvolutionNew &evolution)
{
    std::optional<double> smallest;
    for (const ExerciseEvolutionWhenNew &condition : listOrEmpty(evolution.when)) {
        const ExerciseEvolutionProgress *record =
            progressRecord(schedule, condition.exerciseId ? condition.exerciseId : condition.presetId);
        if (!record || !record->progressPercentage)
            continue;
        smallest = smallest ? std::min(*smallest, *record->progressPercentage) : *record->progressPercentage;
    }
    return smallest.value_or(0);
}

EvolutionGraphNodeLook evolutionGraphNodeLook(const Schedule &schedule, const ExerciseEvolutionNew &evolution, bool hasCallback)
{
    EvolutionGraphNodeLook look;
    look.status = evoStatusOf(schedule, evolution);
    switch (look.status) {
    case EvoStatus::applied:
        look.label = treeText("applied");
        look.icon = QStringLiteral("check_circle");
        look.tone = QStringLiteral("success");
        look.borderWidth = 2;
        break;
    case EvoStatus::ignored:
        look.label = treeText("skipped");
        look.icon = QStringLiteral("do_not_disturb_on");
        look.tone = QStringLiteral("muted");
        look.borderWidth = 2;
        break;
    case EvoStatus::fulfilled:
        look.label = treeText("ready");
        look.icon = QStringLiteral("bolt");
        look.tone = QStringLiteral("accent");
        look.borderWidth = 2;
        break;
    case EvoStatus::pending:
        look.label = treeText("locked");
        look.icon = QStringLiteral("lock_outline");
        look.tone = QStringLiteral("muted");
        look.borderWidth = 1;
        break;
    }
    look.reverse = look.status == EvoStatus::applied;
    look.tappable = hasCallback;
    if (hasCallback)
        look.trailingIcon = look.reverse ? QStringLiteral("undo") : QStringLiteral("chevron_right");
    const auto &actions = listOrEmpty(evolution.actions);
    for (const auto &action : actions) {
        if (action.add)
            look.rows.push_back({QStringLiteral("+"), QString::fromStdString(action.add->localizedName()), false});
    }
    for (const auto &action : actions) {
        if (!action.removeId)
            continue;
        const std::string name = action.removed ? action.removed->localizedName() : *action.removeId;
        look.rows.push_back({QString(QChar(0x2212)), nodeName(name), true});
    }
    if (look.status == EvoStatus::pending) {
        look.showsProgress = true;
        look.progress = std::min(evolutionProgress(schedule, evolution), 1.0);
        look.progressText = progressPercentText(look.progress);
    }
    return look;
}

QVariantMap EvolutionGraphNodeLook::toVariant() const
{
    QVariantList rowList;
    for (const auto &row : rows)
        rowList.append(QVariantMap{{"sign", row.sign}, {"text", row.text}, {"struckThrough", row.struckThrough}});
    return {{"status", QString::fromStdString(evoStatusName(status))},
            {"label", label},
            {"icon", icon},
            {"tone", tone},
            {"borderWidth", borderWidth},
            {"trailingIcon", trailingIcon},
            {"rows", rowList},
            {"showsProgress", showsProgress},
            {"progress", progress},
            {"progressText", progressText},
            {"tappable", tappable}};
}

double EvolutionGraphNodeLook::height() const
{
    using namespace graphnode;
    double height = 2 * kPadding + kActionRowHeight + kGap + static_cast<double>(rows.size()) * kActionRowHeight;
    if (showsProgress)
        height += kGap + kProgressHeight;
    return height;
}

ProgressBarLook exercisePresetEvolutionProgressBarLook(double value, const ExercisePreset &preset,
                                                       const std::optional<ExerciseBehavior> &behavior,
                                                       const std::optional<std::string> &goalDescription)
{
    ProgressBarLook look;
    look.value = std::clamp(value, 0.0, 1.0);
    if (value >= 1) {
        look.completed = true;
        look.muted = false;
        look.centreText = treeText("completed");
        return look;
    }
    if (!behavior) {
        look.centreText = goalDescription ? QString::fromStdString(*goalDescription) : treeText("tbd");
        return look;
    }
    look.split = true;
    look.percentText = progressPercentText(value);
    look.goalText = goalLabel(preset, *behavior, look.muted);
    return look;
}

GraphRowLook evolutionNodeProgressionItemLook(const Schedule &schedule, const ExercisePreset &item,
                                                     const ExercisePreset *parent, std::optional<double> progress,
                                                     bool completed)
{
    GraphRowLook look;
    look.name = nodeName(item.localizedName());
    look.thumbnail = QString::fromStdString(item.thumbnailAnimation().value_or(""));
    const double value = completed ? 1 : progress.value_or(0);
    const std::optional<ExerciseBehavior> behavior = item.behavior ? item.behavior : parent ? parent->behavior : std::nullopt;
    std::optional<std::string> goalDescription;
    if (!parent) {
        if (const ExerciseEvolutionProgress *record = presetRecord(schedule, item))
            goalDescription = record->goalDescription;
    } else if (const ProgressionEvolutionProgress *status =
                   progressionRecord(progressRecord(schedule, parent->exerciseStatusId), item.id)) {
        // A progression's goal is found by its parent's exercise status alone.
        goalDescription = status->goalDescription;
    }
    look.bar = exercisePresetEvolutionProgressBarLook(value, item, behavior, goalDescription);
    return look;
}

EvolutionNodeItemLook evolutionNodeItemLook(const Schedule &schedule, const ExercisePreset &preset, bool current, bool removed)
{
    EvolutionNodeItemLook look;
    look.current = current;
    const ExerciseEvolutionProgress *record = presetRecord(schedule, preset);
    if (preset.progressions && !preset.progressions->empty()) {
        look.hasHeader = true;
        look.headerName = nodeName(preset.localizedName());
        for (const auto &progression : *preset.progressions) {
            if (!progression)
                continue;
            const ProgressionEvolutionProgress *status = progressionRecord(record, progression->id);
            const double value = status ? status->progressPercentage.value_or(0) : 0;
            look.rows.push_back(evolutionNodeProgressionItemLook(schedule, *progression, &preset, value, removed));
        }
        return look;
    }
    const double value = record ? record->progressPercentage.value_or(0) : 0;
    look.rows.push_back(evolutionNodeProgressionItemLook(schedule, preset, nullptr, value, removed));
    return look;
}

QVariantMap EvolutionNodeItemLook::toVariant() const
{
    return {{"current", current}, {"hasHeader", hasHeader}, {"headerName", headerName}, {"rows", toVariantList(rows)}};
}

double EvolutionNodeItemLook::height() const
{
    using namespace graphnode;
    const double rowsHeight = static_cast<double>(rows.size()) * kRowHeight +
                              static_cast<double>(rows.empty() ? 0 : rows.size() - 1) * kGap;
    return 2 * kPadding + (hasHeader ? kHeaderHeight + kGap : 0) + rowsHeight;
}

CategoryNodeItemLook categoryNodeItemLook(const Schedule &schedule, const std::string &categoryName, const ExercisePreset *preset)
{
    CategoryNodeItemLook look;
    look.title = treeText("fromCategory");
    look.categoryName = nodeName(categoryName);
    if (preset)
        look.row = evolutionNodeProgressionItemLook(schedule, *preset, nullptr, std::nullopt, false);
    return look;
}

QVariantMap CategoryNodeItemLook::toVariant() const
{
    return {{"title", title}, {"categoryName", categoryName}, {"hasRow", row.has_value()},
            {"row", row ? row->toVariant() : QVariantMap{}}};
}

} // namespace movara
