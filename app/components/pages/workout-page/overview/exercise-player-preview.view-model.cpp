#include "components/pages/workout-page/overview/exercise-player-preview.view-model.h"

#include "components/shared/exercises/exercise-card.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"

#include <cstdio>
#include <typeinfo>

namespace movara {

namespace {

/// The exact kind decides the tile: a player of a derived kind (an EMOM player, say) has none.
QString previewKindOf(ExercisePlayer &player)
{
    if (typeid(player) == typeid(BaseExercisePlayer))
        return QStringLiteral("base");
    if (typeid(player) == typeid(SupersetExercisePlayer))
        return static_cast<SupersetExercisePlayer &>(player).isWarmup() ? QStringLiteral("warmup")
                                                                         : QStringLiteral("superset");
    return QStringLiteral("missing");
}

} // namespace

ExercisePlayerPreviewViewModel::ExercisePlayerPreviewViewModel(ExercisePlayer &player, WorkoutPlayer &workoutPlayer,
                                                               int index, AlternativesExercisePlayer *alternatives,
                                                               QObject *parent)
    : QObject(parent), m_workoutPlayer(&workoutPlayer), m_alternatives(alternatives), m_index(index)
{
    ExercisePlayer *shown = &player;
    // A group shows the tile of its selected alternative, which knows the group.
    while (auto *group = dynamic_cast<AlternativesExercisePlayer *>(shown)) {
        ExercisePlayer *selected = group->getCurrentPlayer();
        if (!selected)
            break;
        m_alternatives = group;
        shown = selected;
    }
    m_player = shown;
    m_kind = previewKindOf(*shown);
    if (m_kind == QLatin1String("superset")) {
        auto &superset = static_cast<SupersetExercisePlayer &>(*shown);
        int member = 0;
        for (const auto &child : superset.players()) {
            auto *tile = new ExercisePlayerPreviewViewModel(*child, workoutPlayer, index + member++, nullptr, this);
            connect(tile, &ExercisePlayerPreviewViewModel::tapped, this, &ExercisePlayerPreviewViewModel::tapped);
            connect(tile, &ExercisePlayerPreviewViewModel::tutorRequested, this,
                    &ExercisePlayerPreviewViewModel::tutorRequested);
            m_members.append(tile);
        }
    }
    connect(&shown->playerState(), &PlayerState::stateChanged, this, &ExercisePlayerPreviewViewModel::changed);
    connect(&workoutPlayer, &WorkoutPlayer::workoutPlayerChanged, this, &ExercisePlayerPreviewViewModel::onWorkoutChanged);
}

void ExercisePlayerPreviewViewModel::onWorkoutChanged()
{
    emit changed();
    if (!m_player || !isCurrent())
        return;
    if (m_kind == QLatin1String("warmup")) {
        emit scrollIntoView();
    } else if (m_kind == QLatin1String("base") && !m_scrolledToCurrent) {
        // A base tile brings itself into view once in its life, so that scrolling away is not undone.
        m_scrolledToCurrent = true;
        std::puts("ENSURE VISIBLE");
        emit scrollIntoView();
    }
}

ExerciseHandle ExercisePlayerPreviewViewModel::exercise() const
{
    if (!m_player)
        return {};
    ExerciseWorkout &shown = m_player->exercise();
    if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&shown))
        return ExerciseHandle::log(ValuePtr<ExerciseWorkout>(BaseExerciseWorkout(*base)));
    if (auto *superset = dynamic_cast<SupersetExerciseWorkout *>(&shown))
        return ExerciseHandle::log(ValuePtr<ExerciseWorkout>(SupersetExerciseWorkout(*superset)));
    return {};
}

QVariant ExercisePlayerPreviewViewModel::setCount() const
{
    if (!m_player)
        return {};
    const std::optional<int64_t> count = getSetCount(m_player->exercise());
    return count ? QVariant::fromValue(static_cast<qint64>(*count)) : QVariant();
}

bool ExercisePlayerPreviewViewModel::isCurrent() const
{
    return m_player && m_player->isCurrentPlayer();
}

bool ExercisePlayerPreviewViewModel::isOptional() const
{
    auto *base = m_player ? dynamic_cast<BaseExerciseWorkout *>(&m_player->exercise()) : nullptr;
    return base && base->isOptional.value_or(false);
}

bool ExercisePlayerPreviewViewModel::isIncluded() const
{
    auto *base = m_player ? dynamic_cast<BaseExerciseWorkout *>(&m_player->exercise()) : nullptr;
    return base && base->isIncluded.value_or(false);
}

QString ExercisePlayerPreviewViewModel::fill() const
{
    if (m_kind == QLatin1String("warmup"))
        return isCurrent() ? QStringLiteral("foreground") : QString();
    if (m_kind != QLatin1String("base"))
        return {};
    if (isOptional() && !isIncluded())
        return QStringLiteral("background05");
    return isCurrent() ? QStringLiteral("primaryAccent") : QString();
}

bool ExercisePlayerPreviewViewModel::hasTutor() const
{
    auto *base = m_player ? dynamic_cast<BaseExerciseWorkout *>(&m_player->exercise()) : nullptr;
    return base && (base->presetId || base->parentPresetId);
}

QString ExercisePlayerPreviewViewModel::subtitle() const
{
    if (!m_alternatives || m_kind != QLatin1String("warmup"))
        return {};
    const qsizetype others = static_cast<qsizetype>(m_alternatives->players().size()) - 1;
    return QString::number(others) + QStringLiteral(" Alternative") + (others >= 2 ? QStringLiteral("s") : QString());
}

QString ExercisePlayerPreviewViewModel::name() const
{
    return m_player ? QString::fromStdString(m_player->exercise().localizedName()) : QString();
}

BaseExercisePlayer *ExercisePlayerPreviewViewModel::tapTarget() const
{
    if (!m_player)
        return nullptr;
    if (m_kind == QLatin1String("warmup")) {
        auto &block = static_cast<SupersetExercisePlayer &>(*m_player);
        return block.players().empty() ? nullptr : block.players().front()->getCurrentBaseExercise();
    }
    return m_kind == QLatin1String("base") ? static_cast<BaseExercisePlayer *>(m_player.data()) : nullptr;
}

void ExercisePlayerPreviewViewModel::tap()
{
    if (BaseExercisePlayer *target = tapTarget())
        emit tapped(m_index, target);
}

void ExercisePlayerPreviewViewModel::openTutor()
{
    auto *base = m_player ? dynamic_cast<BaseExerciseWorkout *>(&m_player->exercise()) : nullptr;
    if (base && hasTutor())
        emit tutorRequested(navigation::PresetTarget::of(*base));
}

void ExercisePlayerPreviewViewModel::toggleIncluded()
{
    auto *base = m_player ? dynamic_cast<BaseExerciseWorkout *>(&m_player->exercise()) : nullptr;
    if (!base)
        return;
    base->isIncluded = !base->isIncluded.value_or(false);
    // The pages follow the included exercises, so the whole workout is announced.
    if (m_workoutPlayer)
        m_workoutPlayer->updateWorkoutPlayerSubject();
    emit changed();
}

} // namespace movara
