#include "components/pages/workout-page/workout-settings-page.view-model.h"

#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"

#include <algorithm>

namespace movara {

namespace {

/// A switch whose help repeats its shown title.
using SwitchRead = std::function<bool(const AppSettings &)>;
using SwitchWrite = std::function<void(AppSettings &, bool)>;

WorkoutSettingsSwitch workoutSettingsTitled(const char *key, const QString &title, const QString &helpText,
                                            SwitchRead read, SwitchWrite write)
{
    return {QString::fromLatin1(key), title, {}, title, helpText, std::move(read), std::move(write)};
}

WorkoutSettingsSwitch workoutSettingsHelped(const char *key, const QString &title, const QString &subtitle,
                                            const QString &helpTitle, const QString &helpText, SwitchRead read,
                                            SwitchWrite write)
{
    return {QString::fromLatin1(key), title, subtitle, helpTitle, helpText, std::move(read), std::move(write)};
}

} // namespace

WorkoutSettingsPageViewModel::WorkoutSettingsPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    auto *texts = Texts::instance().workout()->settings();
    auto *assistant = Texts::instance().app()->progressiveOverloadAssistant();
    using S = AppSettings;

    m_audio = section({
        workoutSettingsHelped("COUNT_OUT_LOUD", texts->countRepsOutLoud(), {}, texts->enableCountRepsLoud()->title(),
                              texts->enableCountRepsLoud()->message(), &S::countOutLoud, &S::setCountOutLoud),
        workoutSettingsHelped("EXERCISE_STATE_AUDIO", texts->playExerciseTimingInstruction(),
                              texts->playExerciseTimingInstructionSubtitle(), texts->enableExerciseStateAudio()->title(),
                              texts->enableExerciseStateAudio()->message(), &S::exerciseStateAudio,
                              &S::setExerciseStateAudio),
    });
    m_timers = section({
        workoutSettingsTitled("AUTO_ADVANCE_AFTER_REST", texts->autoAdvanceAfterRest()->title(),
                              texts->autoAdvanceAfterRest()->message(), &S::autoAdvanceAfterRest,
                              &S::setAutoAdvanceAfterRest),
        workoutSettingsTitled("AUTO_START_REST_TIMER", texts->autoStartRestTimer()->title(),
                              texts->autoStartRestTimer()->message(), &S::autoStartRestTimer, &S::setAutoStartRestTimer),
        workoutSettingsTitled("PLAY_GET_READY", texts->playGetReadyCountdown()->title(),
                              texts->playGetReadyCountdown()->message(), &S::playGetReady, &S::setPlayGetReady),
        workoutSettingsHelped("USE_EXERCISE_TIMINGS", texts->showExerciseTimings(), {},
                              texts->enableShowExerciseTimings()->title(), texts->enableShowExerciseTimings()->message(),
                              &S::useExerciseTimings, &S::setUseExerciseTimings),
    });
    m_inputs = section({
        workoutSettingsHelped("ENTER_PREVIOUS_REPS_AUTOMATICALLY", texts->inputPreviousRepsAutomatically(), {},
                              texts->enterPreviousReps()->title(), texts->enterPreviousReps()->message(),
                              &S::enterPreviousRepsAutomatically, &S::setEnterPreviousRepsAutomatically),
        workoutSettingsTitled("AUTOMATIC_REP_COUNTING", texts->enterCountedRepsAutomatically()->title(),
                              texts->enterCountedRepsAutomatically()->message(), &S::automaticRepCounting,
                              &S::setAutomaitcRepCounting),
        workoutSettingsTitled("SHOW_SHOW_PREV_SET", texts->showPreviousSetChanges()->title(),
                              texts->showPreviousSetChanges()->message(), &S::showPrevSet, &S::setShowPrevSet),
        workoutSettingsTitled("SHOW_REP_INPUT", texts->showRepInput()->title(), texts->showRepInput()->message(),
                              &S::showRepInput, &S::setShowRepInput),
        workoutSettingsTitled("SHOW_WEIGHT_INPUT", texts->showWeightInput()->title(),
                              texts->showWeightInput()->message(), &S::showWeightInput, &S::setShowWeightInput),
        workoutSettingsTitled("SHOW_RIR_INPUT", texts->showIntensityInput()->title(),
                              texts->showIntensityInput()->message(), &S::showRIRInput, &S::setShowRIRInput),
    });

    WorkoutSettingsSwitch showAssistant =
        workoutSettingsTitled("SHOW_PROGRESSION_RECOMMENDATION", assistant->showAssistantTitle(),
                              assistant->showAssistantSubtitle(), &S::showProgressionRecommendation,
                              &S::setShowProgressionRecommendation);
    showAssistant.refreshesWorkout = true;
    WorkoutSettingsSwitch autoFill = workoutSettingsHelped(
        "AUTO_FILL_RECOMMENDATIONS", assistant->autoFillTitle(), assistant->autoFillSubtitle(),
        assistant->autoFillTitle(), assistant->autoFillSubtitle(), &S::autoFillRecommendations,
        &S::setAutoFillRecommendations);
    autoFill.refreshesWorkout = true;
    m_layout = section({
        // Its setter also tells the workout controls, which show the preview.
        workoutSettingsTitled("SHOW_NEXT_EXERCISE_PREVIEW", texts->showNextExercisePreview()->title(),
                              texts->showNextExercisePreview()->message(), &S::showNextExercisePreview,
                              &S::setShowNextExercisePreview),
        showAssistant,
        autoFill,
        workoutSettingsTitled("SHOW_EXERCISE_THUMBNAILS", texts->showExerciseThumbnails()->title(),
                              texts->showExerciseThumbnails()->message(), &S::showExerciseThumbnails,
                              &S::setShowExerciseThumbnails),
        workoutSettingsTitled("SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", texts->showNotCurrentExerciseDisclaimer()->title(),
                              texts->showNotCurrentExerciseDisclaimer()->message(),
                              &S::showNotCurrentExerciseDisclaimer, &S::setShowNotCurrentExerciseDisclaimer),
        workoutSettingsTitled("ALLOW_LANDSCAPE_PLAYER", texts->allowLandscapeSetting()->title(),
                              texts->allowLandscapeSetting()->message(), &S::allowLandscapePlayer,
                              &S::setAllowLandscapePlayer),
        workoutSettingsHelped("DATA_SAVE_MODE", texts->saveMobileDataMode(), texts->saveMobileDataModeSubtitle(),
                              texts->dataSaveMode()->title(), texts->dataSaveMode()->message(), &S::dataSaveMode,
                              &S::setDataSaveMode),
    });
    // The camera that records every set and the distance sensor, each switched on here for the device.
    auto *devices = Texts::instance().coaching()->workoutSettings();
    m_devices = section({
        workoutSettingsTitled("RECORD_FORM", QString::fromStdString(services::text("workout.recordingStatus.title")),
                              QString::fromStdString(services::text("workout.recordingStatus.message")), &S::recordForm,
                              [](AppSettings &settings, bool on) { (void)settings.setRecordForm(on); }),
        workoutSettingsTitled("USE_DISTANCE_SENSOR", devices->distanceSensorTitle(), devices->distanceSensorMessage(),
                              &S::useDistanceSensor, &S::setUseDistanceSensor),
    });
}

WorkoutSettingsSwitchesModel *WorkoutSettingsPageViewModel::section(std::vector<WorkoutSettingsSwitch> switches)
{
    return new WorkoutSettingsSwitchesModel(*m_services.settings, std::move(switches),
                                            [this] { refreshRecommendations(); }, this);
}

void WorkoutSettingsPageViewModel::refreshRecommendations()
{
    WorkoutPlayer *player = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
    if (player)
        player->syncAutoFillAcrossWorkout();
}

double WorkoutSettingsPageViewModel::volume() const
{
    return m_services.settings->playerVolume();
}

void WorkoutSettingsPageViewModel::setVolume(double volume)
{
    const double clamped = std::clamp(volume, 0.0, 1.0);
    const bool changed = clamped != m_services.settings->playerVolume();
    m_services.settings->setPlayerVolume(clamped);
    if (m_services.setSpeechVolume)
        m_services.setSpeechVolume(clamped);
    if (changed)
        emit volumeChanged();
}

QStringList WorkoutSettingsPageViewModel::weightUnits() const
{
    return {QStringLiteral("kg"), QStringLiteral("lb")};
}

int WorkoutSettingsPageViewModel::weightUnitIndex() const
{
    return m_services.settings->useLbs() ? 1 : 0;
}

void WorkoutSettingsPageViewModel::setWeightUnitIndex(int index)
{
    const int before = weightUnitIndex();
    m_services.settings->setUseLbs(index == 1);
    if (weightUnitIndex() != before)
        emit weightUnitChanged();
}

void WorkoutSettingsPageViewModel::close()
{
    if (m_services.close)
        m_services.close();
}

} // namespace movara
