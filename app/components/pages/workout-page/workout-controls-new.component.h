#pragma once

#include "components/pages/workout-page/next-exercise-preview-compact.component.h"
#include "components/pages/workout-page/workout-controls.rules.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class ExercisePlayer;
class FinishedWorkoutBottomSheetModel;
class FutureTimer;
class WearableState;
class WorkoutPlayer;

/// The floating control panel of a running workout: the timer and health columns, the transport buttons,
/// the timer-options dialog and the one panel that rides above them. Every decision is read afresh from the
/// workout player whenever it, the current exercise's state or the player settings announce a change; the
/// panel itself keeps only the page on view and whether the finished panel was closed.
class WorkoutControlsFloatingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page that hosts the controls")
    Q_PROPERTY(bool hasCurrentPlayer READ hasCurrentPlayer NOTIFY changed)
    /// "", "disclaimer", "finished" or "preview".
    Q_PROPERTY(QString topPanel READ topPanel NOTIFY changed)
    /// The page on view, -1 while none is known; the host sets it from its pager.
    Q_PROPERTY(int visiblePage READ visiblePage WRITE setVisiblePage NOTIFY changed)
    Q_PROPERTY(movara::NotCurrentDisclaimerLook disclaimer READ disclaimer NOTIFY changed)
    Q_PROPERTY(movara::NextExercisePreviewLook upNext READ upNext NOTIFY changed)
    Q_PROPERTY(movara::FinishedWorkoutBottomSheetModel *finishedSheet READ finishedSheet CONSTANT)

    // The button row.
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY changed)
    /// The small play button beside done, while a set runs that is not an EMOM round.
    Q_PROPERTY(bool playSmall READ playSmall NOTIFY changed)
    /// The small play button is left out once the workout is finished; the large one always shows.
    Q_PROPERTY(bool playShown READ playShown NOTIFY changed)
    Q_PROPERTY(bool nextShown READ nextShown NOTIFY changed)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY changed)
    Q_PROPERTY(bool doneShown READ doneShown NOTIFY changed)
    Q_PROPERTY(bool doneEnabled READ doneEnabled NOTIFY changed)
    /// "arrow_forward" in a challenge's rest, else "check".
    Q_PROPERTY(QString doneIcon READ doneIcon NOTIFY changed)

    // The timer column.
    Q_PROPERTY(bool showsTempo READ showsTempo NOTIFY changed)
    Q_PROPERTY(QVariantList tempoIcons READ tempoIcons NOTIFY timerChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerChanged)
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY changed)

    // The health column.
    Q_PROPERTY(bool showsHeartRate READ showsHeartRate NOTIFY healthChanged)
    Q_PROPERTY(QString heartRateText READ heartRateText NOTIFY healthChanged)
    Q_PROPERTY(bool showsCalories READ showsCalories NOTIFY healthChanged)
    Q_PROPERTY(QString caloriesText READ caloriesText NOTIFY healthChanged)

    // The timer-options dialog, for the player and phase it was opened with.
    Q_PROPERTY(bool dialogShowsTempo READ dialogShowsTempo NOTIFY changed)
    Q_PROPERTY(QVariantList dialogTempoIcons READ dialogTempoIcons NOTIFY timerChanged)
    Q_PROPERTY(bool dialogPreviousEnabled READ dialogPreviousEnabled NOTIFY changed)
    Q_PROPERTY(bool dialogNextEnabled READ dialogNextEnabled NOTIFY changed)
    Q_PROPERTY(bool adjustEnabled READ adjustEnabled NOTIFY changed)
    Q_PROPERTY(QString fifteenSecondsText READ fifteenSecondsText CONSTANT)
    Q_PROPERTY(bool autoAdvanceAfterRest READ autoAdvanceAfterRest WRITE setAutoAdvanceAfterRest NOTIFY changed)
    Q_PROPERTY(bool autoStartRestTimer READ autoStartRestTimer WRITE setAutoStartRestTimer NOTIFY changed)
    Q_PROPERTY(bool playGetReady READ playGetReady WRITE setPlayGetReady NOTIFY changed)
public:
    struct Services {
        /// The watch readings; none shows no health data.
        WearableState *wearable = nullptr;
        /// Whether the base player's page shows the distance sensor or the camera instead of the set rows.
        std::function<bool(BaseExercisePlayer &)> isTavikOrVideoPage;
        /// The finished sheet's model; the panel takes it over.
        FinishedWorkoutBottomSheetModel *finishedSheet = nullptr;
    };

    WorkoutControlsFloatingViewModel(WorkoutPlayer &workoutPlayer, Services services, QObject *parent = nullptr);
    ~WorkoutControlsFloatingViewModel() override;

    bool hasCurrentPlayer() const;
    QString topPanel() const;
    workoutControls::TopPanel topPanelKind() const { return m_topPanel; }
    int visiblePage() const { return m_visiblePage; }
    void setVisiblePage(int page);
    NotCurrentDisclaimerLook disclaimer() const { return m_disclaimer; }
    NextExercisePreviewLook upNext() const { return m_upNext; }
    FinishedWorkoutBottomSheetModel *finishedSheet() const { return m_finishedSheet; }

    bool isPlaying() const;
    bool playEnabled() const;
    virtual bool playSmall() const;
    bool playShown() const;
    virtual bool nextShown() const;
    virtual bool nextEnabled() const;
    virtual bool doneShown() const;
    bool doneEnabled() const;
    QString doneIcon() const;

    bool showsTempo() const;
    QVariantList tempoIcons() const;
    QString timerText() const;
    QString phaseLabel() const;

    bool showsHeartRate() const;
    QString heartRateText() const;
    bool showsCalories() const;
    QString caloriesText() const;

    bool dialogShowsTempo() const;
    QVariantList dialogTempoIcons() const;
    virtual bool dialogPreviousEnabled() const;
    virtual bool dialogNextEnabled() const;
    virtual bool adjustEnabled() const;
    QString fifteenSecondsText() const;
    bool autoAdvanceAfterRest() const;
    void setAutoAdvanceAfterRest(bool value);
    bool autoStartRestTimer() const;
    void setAutoStartRestTimer(bool value);
    bool playGetReady() const;
    void setPlayGetReady(bool value);

    /// Runs the first-play action before the very first play of the workout.
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void nextSet();
    Q_INVOKABLE void previousSet();
    Q_INVOKABLE void done();
    /// Keeps the current player and its phase for the dialog's tempo display and buttons.
    Q_INVOKABLE void openTimerOptions();
    Q_INVOKABLE void takeFifteenSeconds();
    Q_INVOKABLE void addFifteenSeconds();
    /// "START NOW?": the viewed exercise becomes the current one.
    Q_INVOKABLE void startViewedExercise();
    /// Asks the host's pager for the current exercise's page.
    Q_INVOKABLE void jumpToCurrentExercise();
    /// "View": asks the host's pager for the next exercise's page.
    Q_INVOKABLE void viewNextExercise();
    /// Closes the finished panel for the rest of this panel's life.
    Q_INVOKABLE void dismissFinishedPanel();

signals:
    void changed();
    void timerChanged();
    void healthChanged();
    /// Play was pressed while the workout had never played.
    void firstPlay();
    /// The host's pager should move to this page.
    void pageRequested(int page);

protected:
    /// The panel above the buttons for the current and the visible player.
    virtual workoutControls::TopPanel decideTopPanel(ExercisePlayer *current, ExercisePlayer *visible) const;
    /// The player whose exercise the up-next preview shows.
    virtual ExercisePlayer *upNextFor(ExercisePlayer &current) const;
    WorkoutPlayer *workoutPlayer() const;
    AppSettings &settings() const;
    FutureTimer &timer() const;
    ExercisePlayer *current() const;
    ExercisePlayer *dialogPlayer() const;
    std::optional<ExerciseState> dialogPhase() const { return m_dialogPhase; }
    bool finishedPanelDismissed() const { return m_finishedPanelDismissed; }
    /// Reads every decision afresh; a subclass calls it once more when it is made, since the first reading
    /// ran before its rules were in place.
    void refresh();

private:
    void followCurrentPlayer();
    ExercisePlayer *visiblePlayer() const;
    bool isSpecialPage(ExercisePlayer &player) const;
    QVariantList tempoIconsFor(ExercisePlayer *player, std::optional<ExerciseState> phase) const;

    QPointer<WorkoutPlayer> m_workoutPlayer;
    Services m_services;
    FinishedWorkoutBottomSheetModel *m_finishedSheet;
    QMetaObject::Connection m_stateConnection;
    int m_visiblePage = -1;
    bool m_finishedPanelDismissed = false;
    /// The phase as the last rebuild read it: the row shows that one, not a live reading.
    std::optional<ExerciseState> m_phase;
    workoutControls::TopPanel m_topPanel = workoutControls::TopPanel::none;
    NotCurrentDisclaimerLook m_disclaimer;
    NextExercisePreviewLook m_upNext;
    QPointer<ExercisePlayer> m_dialogPlayer;
    std::optional<ExerciseState> m_dialogPhase;
};

} // namespace movara
