#pragma once

#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "utils/tick-source.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// What the strip needs beyond the floating panel's services.
struct WorkoutControlsStripServices {
    /// Makes the one-second tick of the finished card's duration; without it the duration stands still.
    std::function<std::unique_ptr<ITickSource>()> ticks;
    /// The note's hint names the coach when the athlete has one.
    bool hasCoach = false;
};

/// The control strip along the bottom of a wide window: the floating panel's columns and timer options with
/// the strip's own rules: the previous button in rests and after the end, next always shown but acting only
/// in rests, done beside the small play in every set, and the disclaimer whatever the settings.
class WorkoutControlsViewModel : public WorkoutControlsFloatingViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pager")
    Q_PROPERTY(bool previousShown READ previousShown NOTIFY changed)
    Q_PROPERTY(bool previousEnabled READ previousEnabled NOTIFY changed)
    // The timer-options dialog's row, for the player and phase it was opened with.
    Q_PROPERTY(bool dialogPreviousShown READ dialogPreviousShown NOTIFY changed)
    Q_PROPERTY(bool dialogPlaySmall READ dialogPlaySmall NOTIFY changed)
    Q_PROPERTY(bool dialogDoneEnabled READ dialogDoneEnabled NOTIFY changed)
    Q_PROPERTY(QString dialogDoneIcon READ dialogDoneIcon NOTIFY changed)
    // The finished card's name and note, written into the running workout as they are typed, and its duration.
    Q_PROPERTY(movara::WorkoutTextFieldsViewModel *finishedFields READ finishedFields CONSTANT)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
public:
    using StripServices = WorkoutControlsStripServices;

    WorkoutControlsViewModel(WorkoutPlayer &workoutPlayer, Services services, StripServices stripServices = {},
                             QObject *parent = nullptr);
    ~WorkoutControlsViewModel() override;

    bool nextShown() const override { return hasCurrentPlayer(); }
    bool nextEnabled() const override;
    bool playSmall() const override;
    bool doneShown() const override { return playSmall(); }
    bool previousShown() const;
    bool previousEnabled() const;

    bool dialogPreviousShown() const;
    bool dialogPreviousEnabled() const override;
    bool dialogNextEnabled() const override;
    bool dialogPlaySmall() const;
    bool dialogDoneEnabled() const;
    QString dialogDoneIcon() const;
    bool adjustEnabled() const override;

    WorkoutTextFieldsViewModel *finishedFields() { return &m_fields; }
    QString durationText() const;

signals:
    void durationChanged();

protected:
    workoutControls::TopPanel decideTopPanel(ExercisePlayer *current, ExercisePlayer *visible) const override;
    ExercisePlayer *upNextFor(ExercisePlayer &current) const override;

private:
    WorkoutTextFieldsViewModel m_fields;
    std::unique_ptr<ITickSource> m_ticks;
};

} // namespace movara
