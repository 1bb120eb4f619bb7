#include "components/pages/routine-page/routine-exercises/warmup-exercise-preview.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/services/model-services.h"

#include <QVariantMap>

#include <algorithm>

namespace movara {

QString warmupMemberBadge(int position, std::optional<int64_t> sets)
{
    const int64_t planned = sets.value_or(1);
    return planned < 2 ? QString::number(position + 1) + QLatin1Char('.') : QString::number(planned) + QLatin1Char('x');
}

std::vector<BaseExerciseRoutine *> warmupMembers(const SupersetExerciseRoutine &block)
{
    std::vector<BaseExerciseRoutine *> members;
    for (const auto &member : block.exercises)
        if (auto *base = dynamic_cast<BaseExerciseRoutine *>(member.get()))
            members.push_back(base);
    return members;
}

int warmupConfigIndexFor(const Schedule *program, const std::optional<std::string> &blockId)
{
    if (!program || !program->warmupConfigs || !blockId)
        return -1;
    const auto &configs = *program->warmupConfigs;
    for (size_t index = 0; index < configs.size(); ++index) {
        const auto &blocks = configs[index].exercises;
        if (blocks && std::any_of(blocks->begin(), blocks->end(), [&](const SupersetExerciseRoutine &block) {
                return block.id == *blockId;
            }))
            return static_cast<int>(index);
    }
    return -1;
}

void WarmupExercisePreviewState::setExercise(const ExerciseHandle &exercise)
{
    if (exercise == m_exercise)
        return;
    m_exercise = exercise;
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(exercise.plan());
    std::optional<std::string> id = block ? std::optional<std::string>(block->id) : std::nullopt;
    // A swap that leaves the entry in place hands another block: its members start again at the first.
    if (id != m_blockId || m_selected >= static_cast<int>(baseMembers().size()))
        m_selected = 0;
    m_blockId = std::move(id);
    emit changed();
}

std::vector<BaseExerciseRoutine *> WarmupExercisePreviewState::baseMembers() const
{
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(m_exercise.plan());
    return block ? warmupMembers(*block) : std::vector<BaseExerciseRoutine *>{};
}

namespace {

/// A handle on a copy of the member, of its own kind.
ExerciseHandle memberHandle(const ExerciseHandle &blockHandle, const BaseExerciseRoutine *member)
{
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(blockHandle.plan());
    if (block)
        for (const auto &slot : block->exercises)
            if (slot.get() == member)
                return ExerciseHandle::plan(slot);
    return {};
}

} // namespace

QVariantList WarmupExercisePreviewState::members() const
{
    QVariantList rows;
    const auto members = baseMembers();
    for (size_t position = 0; position < members.size(); ++position) {
        const BaseExerciseRoutine &member = *members[position];
        QVariantMap row;
        row.insert(QStringLiteral("exercise"),
                   QVariant::fromValue(memberHandle(m_exercise, &member)));
        row.insert(QStringLiteral("badge"), warmupMemberBadge(static_cast<int>(position), member.sets));
        row.insert(QStringLiteral("name"), QString::fromStdString(member.localizedName()));
        rows.append(row);
    }
    return rows;
}

QString WarmupExercisePreviewState::caption() const
{
    return QString::fromStdString(
        services::text("routine.warmupExercisesConsistingOf", {{"n", std::to_string(baseMembers().size())}}));
}

int WarmupExercisePreviewState::visibleRows() const
{
    return std::min<int>(static_cast<int>(baseMembers().size()), 3);
}

ExerciseHandle WarmupExercisePreviewState::selectedExercise() const
{
    const auto members = baseMembers();
    if (m_selected < 0 || m_selected >= static_cast<int>(members.size()))
        return {};
    return memberHandle(m_exercise, members[size_t(m_selected)]);
}

QString WarmupExercisePreviewState::progressionName() const
{
    const auto members = baseMembers();
    if (m_selected < 0 || m_selected >= static_cast<int>(members.size()))
        return {};
    const Progression *progression = members[size_t(m_selected)]->getSelectedProgression();
    return progression ? QString::fromStdString(progression->localizedName()) : QString();
}

void WarmupExercisePreviewState::selectExercise(int position)
{
    if (position < 0 || position >= static_cast<int>(baseMembers().size()) || position == m_selected)
        return;
    m_selected = position;
    emit changed();
}

} // namespace movara
