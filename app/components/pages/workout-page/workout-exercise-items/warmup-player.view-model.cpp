#include "components/pages/workout-page/workout-exercise-items/warmup-player.view-model.h"

#include "components/pages/workout-page/workout-exercise-items/keep-end-visible.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

std::optional<int> warmupCurrentRow(bool blockIsCurrent, int64_t currentPlayerIndex, bool resting, int64_t memberCount)
{
    if (!blockIsCurrent)
        return std::nullopt;
    const int64_t row = resting ? currentPlayerIndex + 1 : currentPlayerIndex;
    if (row < 0 || row >= memberCount)
        return std::nullopt;
    return static_cast<int>(row);
}

WarmupExercisePlayerViewModel::WarmupExercisePlayerViewModel(SupersetExercisePlayer &block, AppSettings &settings,
                                                             SkipQuestion askSkip, QObject *parent)
    : QObject(parent), m_block(&block), m_settings(settings), m_askSkip(std::move(askSkip))
{
    if (!block.workoutPlayer().isWorkoutFinished())
        block.workoutPlayer().services().toggleAllowLandscape(settings.allowLandscapePlayer());
    connect(&block.playerState(), &PlayerState::stateChanged, this, &WarmupExercisePlayerViewModel::onChanged);
    connect(&settings, &AppSettings::showAllSetsChanged, this, &WarmupExercisePlayerViewModel::changed);
}

void WarmupExercisePlayerViewModel::onChanged()
{
    emit changed();
    if (!m_block)
        return;
    emit pendingScrollRowChanged();
    if (const int row = pendingScrollRow(); row >= 0)
        emit scrollToRow(row);
}

int WarmupExercisePlayerViewModel::pendingScrollRow() const
{
    if (!m_block)
        return -1;
    const SupersetExerciseWorkout &superset = m_block->supersetExercise();
    return superset.lastScrolledTo != superset.currentPlayerIndex ? static_cast<int>(superset.currentPlayerIndex) : -1;
}

void WarmupExercisePlayerViewModel::keepRowVisible(QQuickItem *item, int row)
{
    // A scroll that could not be made leaves the row pending, so that the next change tries again.
    if (row < 0 || row != pendingScrollRow() || !keepEndVisible(item))
        return;
    m_block->supersetExercise().lastScrolledTo = row;
    emit pendingScrollRowChanged();
}

std::optional<int> WarmupExercisePlayerViewModel::currentRow() const
{
    if (!m_block)
        return std::nullopt;
    return warmupCurrentRow(m_block->isCurrentPlayer(), m_block->supersetExercise().currentPlayerIndex,
                            m_block->playerState().isResting(), static_cast<int64_t>(m_block->players().size()));
}

ExerciseHandle WarmupExercisePlayerViewModel::block() const
{
    if (!m_block)
        return {};
    return ExerciseHandle::log(ValuePtr<ExerciseWorkout>(SupersetExerciseWorkout(m_block->supersetExercise())));
}

ExerciseVideoLook WarmupExercisePlayerViewModel::video() const
{
    BaseExercisePlayer *current = m_block ? m_block->getCurrentBaseExercise() : nullptr;
    if (!current)
        return {};
    BaseExercisePlayer *shown = current;
    // During the rest the exercise whose set comes next is shown, so the athlete can get ready for it.
    if (m_block->playerState().isResting()) {
        if (BaseExercisePlayer *next = current->nextSetPlayer())
            shown = next;
    }
    return ExerciseVideoLook::of(shown->baseExercise().getPreset());
}

QString WarmupExercisePlayerViewModel::videoKey() const
{
    return video().url;
}

bool WarmupExercisePlayerViewModel::showAllSets() const
{
    return m_settings.showAllSets();
}

QVariantList WarmupExercisePlayerViewModel::rows() const
{
    QVariantList rows;
    if (!m_block)
        return rows;
    const std::optional<int> current = currentRow();
    const bool restRunning = m_block->isCurrentPlayer() && m_block->playerState().isResting();
    const int64_t inPlay = m_block->supersetExercise().currentPlayerIndex;
    int index = 0;
    for (const auto &member : m_block->players()) {
        BaseExercisePlayer *base = member->getCurrentBaseExercise();
        if (!base) {
            ++index;
            continue;
        }
        BaseExerciseWorkout &exercise = base->baseExercise();
        QString rest = QString::fromStdString(exercise.getRestString(0)).toUpper();
        rows.append(QVariantMap{
            {"number", QString::number(index + 1) + QLatin1Char('.')},
            {"name", QString::fromStdString(exercise.localizedName())},
            {"exercise", QVariant::fromValue(ExerciseHandle::log(ValuePtr<ExerciseWorkout>(BaseExerciseWorkout(exercise))))},
            {"restText", rest},
            {"isCurrent", current == index},
            {"isCompleted", exercise.isCompleted()},
            {"restHighlighted", restRunning && inPlay == index},
        });
        ++index;
    }
    return rows;
}

void WarmupExercisePlayerViewModel::toggleShowAllSets()
{
    m_settings.setShowAllSets(!m_settings.showAllSets());
    emit changed();
}

void WarmupExercisePlayerViewModel::play(int row)
{
    if (!m_block || row < 0 || row >= static_cast<int>(m_block->players().size()))
        return;
    if (BaseExercisePlayer *base = m_block->players()[static_cast<size_t>(row)]->getCurrentBaseExercise())
        m_block->workoutPlayer().goToSet(*base, 0, true);
}

QFuture<void> WarmupExercisePlayerViewModel::skipTo(int row)
{
    if (!m_block || row < 0 || row >= static_cast<int>(m_block->players().size()) || currentRow() == row || !m_askSkip)
        return QtFuture::makeReadyFuture();
    const QString question = Texts::instance().workout()->skipToSetWarmup(
        row + 1, QString::fromStdString(m_block->supersetExercise().localizedName()));
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QPointer<SupersetExercisePlayer> block = m_block;
    whenDone(
        this, m_askSkip(question),
        [block, row, done](bool skip) {
            if (skip && block && row < static_cast<int>(block->players().size())) {
                if (BaseExercisePlayer *base = block->players()[static_cast<size_t>(row)]->getCurrentBaseExercise())
                    block->workoutPlayer().goToSet(*base, 0);
            }
            done->finish();
        },
        [done](const std::exception &) { done->finish(); });
    return done->future();
}

} // namespace movara
