#include "components/pages/workout-page/overview/workout-overview.page.h"

#include "components/pages/workout-finish-page/workout-finish.flow.h"
#include "components/pages/workout-page/overview/exercise-player-preview.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

std::vector<int> overviewPageIndices(const WorkoutPlayer &player)
{
    std::vector<int> indices;
    std::vector<ExercisePlayer *> pages;
    for (const auto &exercisePlayer : player.exercisePlayers()) {
        indices.push_back(static_cast<int>(pages.size()));
        exercisePlayer->appendPages(pages);
    }
    return indices;
}

WorkoutOverviewViewModel::WorkoutOverviewViewModel(WorkoutOverviewServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_fields([getter = m_services.workoutPlayer]() -> Workout * {
          WorkoutPlayer *player = getter();
          return player ? &player->workout : nullptr;
      }, m_services.hasCoach),
      m_duration(
          [getter = m_services.workoutPlayer]() -> std::optional<int64_t> {
              WorkoutPlayer *player = getter();
              return player ? player->workout.startedAt : std::nullopt;
          },
          m_services.nowMs, m_services.ticks ? m_services.ticks() : nullptr, [this] { emit durationChanged(); })
{
    follow(m_services.workoutPlayer());
}

WorkoutOverviewViewModel::~WorkoutOverviewViewModel() = default;

void WorkoutOverviewViewModel::follow(WorkoutPlayer *player)
{
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = player;
    if (player) {
        connect(player, &WorkoutPlayer::workoutPlayerChanged, this, [this] {
            syncTiles();
            emit changed();
        });
    }
    syncTiles();
    emit changed();
}

void WorkoutOverviewViewModel::syncTiles()
{
    WorkoutPlayer *player = m_services.workoutPlayer();
    if (player != m_followed)
        return follow(player);
    std::vector<const void *> players;
    std::vector<int> pages;
    if (player) {
        for (const auto &exercisePlayer : player->exercisePlayers())
            players.push_back(exercisePlayer.get());
        pages = overviewPageIndices(*player);
    }
    // The tiles keep their state (a base tile scrolls itself into view once) while the exercises and their
    // pages stay.
    if (players == m_tilePlayers && pages == m_tilePages)
        return;
    const QList<QObject *> old = m_tiles;
    m_tiles.clear();
    m_tilePlayers = players;
    m_tilePages = pages;
    if (player) {
        for (size_t i = 0; i < player->exercisePlayers().size(); ++i) {
            auto *tile = new ExercisePlayerPreviewViewModel(*player->exercisePlayers()[i], *player, pages[i], nullptr, this);
            connect(tile, &ExercisePlayerPreviewViewModel::tapped, this,
                    [this](int page, BaseExercisePlayer *chosen) { selectExercise(page, chosen); });
            connect(tile, &ExercisePlayerPreviewViewModel::tutorRequested, this,
                    [this](const navigation::PresetTarget &target) { m_services.openPresetPage(target); });
            m_tiles.append(tile);
        }
    }
    emit tilesChanged();
    for (QObject *tile : old)
        tile->deleteLater();
}

bool WorkoutOverviewViewModel::hasWorkout() const
{
    return m_services.workoutPlayer() != nullptr;
}

namespace {

size_t performedExerciseCount(const ExerciseWorkoutList &exercises)
{
    // The exercises the athlete does: each member of a superset or warm-up block, one of an alternatives group.
    size_t count = 0;
    for (const auto &exercise : exercises) {
        if (const auto *superset = dynamic_cast<const SupersetExerciseWorkout *>(exercise.get()))
            count += performedExerciseCount(superset->exercises);
        else
            ++count;
    }
    return count;
}

} // namespace

QString WorkoutOverviewViewModel::exerciseCountText() const
{
    WorkoutPlayer *player = m_services.workoutPlayer();
    const size_t count = player && player->workout.storedExercises ? performedExerciseCount(*player->workout.storedExercises) : 0;
    return Texts::instance().workout()->workoutOverview()->exerciseCount(static_cast<double>(count));
}

bool WorkoutOverviewViewModel::isEmpty() const
{
    WorkoutPlayer *player = m_services.workoutPlayer();
    return !player || player->exercisePlayers().empty();
}

bool WorkoutOverviewViewModel::canFinish() const
{
    return hasWorkout() && m_services.hasThread();
}

QString WorkoutOverviewViewModel::durationText() const
{
    return m_duration.text();
}

bool WorkoutOverviewViewModel::showAssistantButton(qreal windowWidth) const
{
    return windowWidth < 992 && assistantAllowed();
}

void WorkoutOverviewViewModel::reorder(int oldIndex, int newIndex)
{
    if (WorkoutPlayer *player = m_services.workoutPlayer())
        player->reorderExercise(oldIndex, newIndex);
}

void WorkoutOverviewViewModel::moveRow(int from, int to)
{
    WorkoutPlayer *player = m_services.workoutPlayer();
    const int count = player ? static_cast<int>(player->exercisePlayers().size()) : 0;
    if (from < 0 || from >= count)
        return;
    to = std::clamp(to, 0, count - 1);
    if (to != from)
        reorder(from, to > from ? to + 1 : to);
}

void WorkoutOverviewViewModel::remove(int index)
{
    WorkoutPlayer *player = m_services.workoutPlayer();
    if (!player)
        return;
    try {
        player->removeExercise(index);
    } catch (const std::exception &error) {
        log().warning(std::string("Removing an exercise failed: ") + error.what());
    }
}

void WorkoutOverviewViewModel::openSettings()
{
    whenDone(this, m_services.openSettings(), [this]() {
        if (WorkoutPlayer *player = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr)
            player->updateWorkoutPlayerSubject();
    }, [](const std::exception &) {});
}

void WorkoutOverviewViewModel::finish()
{
    if (m_services.finish && canFinish())
        (void)m_services.finish->showFinishWorkoutDialog();
}

void WorkoutOverviewViewModel::discard()
{
    if (m_services.finish)
        (void)m_services.finish->onStopWorkout();
}

QFuture<void> WorkoutOverviewViewModel::selectExercise(int page, BaseExercisePlayer *player)
{
    QPointer<BaseExercisePlayer> chosen(player);
    auto open = [this, page, chosen] {
        WorkoutPlayer *workoutPlayer = m_services.workoutPlayer();
        if (!chosen || !workoutPlayer)
            return;
        // Before the first press of play, choosing an exercise makes it the current one; afterwards it
        // is only shown.
        if (!workoutPlayer->wasStarted())
            workoutPlayer->goToSet(*chosen);
        if (m_services.openPage)
            m_services.openPage(page);
    };
    BaseExerciseWorkout *exercise = player ? &player->baseExercise() : nullptr;
    if (!exercise || !exercise->isOptional.value_or(false) || exercise->isIncluded.value_or(false) || !m_services.askInclude) {
        open();
        return QtFuture::makeReadyFuture();
    }
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    whenDone(
        this, m_services.askInclude(),
        [this, chosen, open, done](bool include) {
            if (include && chosen) {
                chosen->baseExercise().isIncluded = true;
                // The exercise has a page of its own from now on.
                if (WorkoutPlayer *workoutPlayer = m_services.workoutPlayer())
                    workoutPlayer->updateWorkoutPlayerSubject();
                open();
            }
            done->finish();
        },
        [done](const std::exception &) { done->finish(); });
    return done->future();
}

} // namespace movara
