#include "components/pages/workout-page/exercise-actions/below-exercise-player-options.view-model.h"

#include "i18n/translations.generated.h"
#include "players/base-exercise.player.a.h"
#include "utils/app-settings.h"
#include "utils/when-done.h"

namespace movara {

BelowExercisePlayerOptionsViewModel::BelowExercisePlayerOptionsViewModel(BaseExercisePlayer &player, Services services,
                                                                         QObject *parent)
    : QObject(parent), m_player(&player), m_services(std::move(services)), m_settingsButton(m_services.openSettings)
{
    connect(&m_settingsButton, &WorkoutSettingsButtonViewModel::closed, this,
            &BelowExercisePlayerOptionsViewModel::settingsClosed);
    if (m_services.settings)
        connect(m_services.settings, &AppSettings::recordFormChanged, this, &BelowExercisePlayerOptionsViewModel::changed);
}

bool BelowExercisePlayerOptionsViewModel::showsSwap() const
{
    return m_player && !m_player->baseExercise().disableReplaceExercise.value_or(false);
}

bool BelowExercisePlayerOptionsViewModel::isRecording() const
{
    return m_services.settings && m_services.settings->recordForm();
}

QString BelowExercisePlayerOptionsViewModel::recordingText() const
{
    auto *texts = Texts::instance().workout()->belowExerciseOptions();
    return isRecording() ? texts->stopRecording() : texts->recordExerciseSets();
}

QString BelowExercisePlayerOptionsViewModel::recordingIcon() const
{
    return isRecording() ? QStringLiteral("stop") : QStringLiteral("videocam");
}

void BelowExercisePlayerOptionsViewModel::swap()
{
    if (m_player && showsSwap() && m_services.swapExercise)
        m_services.swapExercise(*m_player);
}

void BelowExercisePlayerOptionsViewModel::toggleRecording()
{
    if (!m_services.settings)
        return;
    leaveRunning(this, m_services.settings->setRecordForm(!isRecording()), "Switching the recording of sets");
    emit changed();
}

void BelowExercisePlayerOptionsViewModel::openStatistics()
{
    if (m_player && m_services.openStatistics)
        m_services.openStatistics(*m_player);
}

void BelowExercisePlayerOptionsViewModel::settingsClosed()
{
    ++m_builds;
    emit changed();
}

} // namespace movara
