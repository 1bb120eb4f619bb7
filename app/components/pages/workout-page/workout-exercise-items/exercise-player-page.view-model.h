#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "components/pages/workout-page/exercise-actions/exercise-form-cues.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-note-input.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"
#include "components/pages/workout-page/exercise-actions/initial-progression-selection.view-model.h"
#include "components/pages/workout-page/exercise-actions/next-prev-progression-preview.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-tavik.page.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-rest-edit.component.h"
#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/exercises/exercise-video.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"
#include "utils/tick-source.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class AppSettings;
class BaseExercisePlayer;

/// The page of one base exercise in a running workout, and its all-sets page: the rows of its sets, the
/// set counter, the summary against the previous workout and the arrangement for the window's width.
/// Renewed whenever the player announces a change.
class ExercisePlayerPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pager")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The exercise for its title line; a fresh copy after every change.
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise NOTIFY changed)
    /// The preview of the exercise's effective level.
    Q_PROPERTY(movara::ExerciseVideoLook video READ video NOTIFY changed)
    /// One row per set, in set order; rows are made again only when the number of sets changes.
    Q_PROPERTY(QList<QObject *> rows READ rows NOTIFY rowsChanged)
    /// The counter in place of the rows: when the exercise takes no repetitions, or the workout asks so.
    Q_PROPERTY(bool showsSetCounter READ showsSetCounter NOTIFY changed)
    /// Maps of isRest, label, side and fill.
    Q_PROPERTY(QVariantList counterChips READ counterChips NOTIFY changed)
    /// Maps of text and delta, with the volume.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed)
    /// The same without the volume, for the all-sets page.
    Q_PROPERTY(QVariantList averages READ averages NOTIFY changed)
    Q_PROPERTY(bool showAllSets READ showAllSets NOTIFY changed)
    /// "camera" while the form is recorded (an empty area: this desktop has no camera), "none" while all
    /// sets are shown, else "preview".
    Q_PROPERTY(QString videoArea READ videoArea NOTIFY changed)
    /// Whether the workout is at this exercise: the camera page lays the pose overlay over the current one
    /// and offers "Start this exercise" on the others.
    Q_PROPERTY(bool isCurrentPlayer READ isCurrentPlayer NOTIFY isCurrentPlayerChanged)
    Q_PROPERTY(QString coachInstruction READ coachInstruction NOTIFY changed)
    /// The all-sets page offers "Edit Rest" only for an exercise with a rest of its own.
    Q_PROPERTY(bool hasOwnRest READ hasOwnRest NOTIFY changed)
    /// The action row, the progression card and the form-cue card; handed in before the page is shown.
    Q_PROPERTY(movara::ExercisePlayerActionsViewModel *actions READ actions CONSTANT)
    Q_PROPERTY(movara::NextPrevProgressionPreviewViewModel *progressionPreview READ progressionPreview CONSTANT)
    Q_PROPERTY(movara::ExerciseFormCuesViewModel *formCues READ formCues CONSTANT)
    Q_PROPERTY(movara::ExerciseNoteInputViewModel *note READ note CONSTANT)
    /// The card asking for a first level; none on pages made without it.
    Q_PROPERTY(movara::InitialProgressionSelectionViewModel *progressionPrompt READ progressionPrompt CONSTANT)
    /// The distance sensor's part of the page; none on pages made without it.
    Q_PROPERTY(movara::BaseExercisePlayerTavikPageViewModel *tavik READ tavik CONSTANT)
    /// The set row of the current set when its overload hints show on the sensor page, else -1: without a
    /// current set or an overload assistant there is no hints card.
    Q_PROPERTY(int hintsRow READ hintsRow NOTIFY changed)
public:
    using TickSourceFactory = std::function<std::unique_ptr<ITickSource>()>;

    /// `disableRepInput` is the running workout's; `ticks` makes each row's weight timer.
    /// Unless the workout is over, the window takes the orientations the settings allow for the player.
    ExercisePlayerPageViewModel(BaseExercisePlayer &player, AppSettings &settings, bool disableRepInput,
                                TickSourceFactory ticks, QObject *parent = nullptr);
    ~ExercisePlayerPageViewModel() override;

    QString title() const;
    ExerciseHandle exercise() const;
    ExerciseVideoLook video() const;
    QList<QObject *> rows() const { return m_rows; }
    bool showsSetCounter() const;
    QVariantList counterChips() const;
    QVariantList summary() const;
    QVariantList averages() const;
    bool showAllSets() const;
    QString videoArea() const;
    bool isCurrentPlayer() const { return m_isCurrentPlayer; }
    QString coachInstruction() const;
    bool hasOwnRest() const;

    /// "mobile", "tablet" or "desktop" for the window's width.
    Q_INVOKABLE QString layoutFor(qreal width) const;
    /// The badge of the set at that position.
    Q_INVOKABLE QString setBadge(int index) const;
    Q_INVOKABLE void addSet();
    /// "Start this exercise": the workout moves to this exercise, at the set it would start with.
    Q_INVOKABLE void startThisExercise();
    Q_INVOKABLE void toggleShowAllSets();
    /// "Details": the page of the exercise's preset, with the workout's controls over it.
    Q_INVOKABLE void openDetails();
    /// "Edit Rest"; does nothing until the page is handed what editing the rest reaches.
    Q_INVOKABLE void editRest();
    /// The same from the all-sets page, which starts from the exercise's own rest and names its ability.
    Q_INVOKABLE void editRestFromAllSets();

    /// "Submit Feedback" of the camera's recording settings.
    Q_INVOKABLE void openSupport()
    {
        if (m_openSupport)
            m_openSupport();
    }
    /// "View last recording" of the camera overlay: the page of the current set's recording.
    Q_INVOKABLE void openLastRecording()
    {
        if (m_openLastRecording)
            m_openLastRecording();
    }

    /// Handed to every row.
    void setNoteOpener(SetNoteOpener opener);
    /// The profile editor the rows' explanation sheets open; handed to every row.
    void setProfileEditorOpener(std::function<QFuture<void>()> opener);
    /// The preset's records, looked up once when the page is made, and whether records are shown at all;
    /// handed to every row.
    void setRecords(std::optional<PersonalRecords> records, bool shown);
    void setRestEditing(ExerciseRestEditServices services) { m_restEditing = std::move(services); }
    void setDetailsOpener(std::function<void(const navigation::PresetTarget &)> opener)
    {
        m_openDetails = std::move(opener);
    }
    void setSupportOpener(std::function<void()> opener) { m_openSupport = std::move(opener); }
    void setLastRecordingOpener(std::function<void()> opener) { m_openLastRecording = std::move(opener); }
    /// Takes the views as its children.
    void setPanels(ExercisePlayerActionsViewModel *actions, NextPrevProgressionPreviewViewModel *progressionPreview,
                   ExerciseFormCuesViewModel *formCues, ExerciseNoteInputViewModel *note);
    ExercisePlayerActionsViewModel *actions() const { return m_actions; }
    NextPrevProgressionPreviewViewModel *progressionPreview() const { return m_progressionPreview; }
    ExerciseFormCuesViewModel *formCues() const { return m_formCues; }
    ExerciseNoteInputViewModel *note() const { return m_note; }
    /// Takes the card as its child.
    void setProgressionPrompt(InitialProgressionSelectionViewModel *prompt)
    {
        if (prompt)
            prompt->setParent(this);
        m_progressionPrompt = prompt;
    }
    InitialProgressionSelectionViewModel *progressionPrompt() const { return m_progressionPrompt; }
    /// Takes the sensor's part as its child.
    void setTavik(BaseExercisePlayerTavikPageViewModel *tavik)
    {
        if (tavik)
            tavik->setParent(this);
        m_tavik = tavik;
    }
    BaseExercisePlayerTavikPageViewModel *tavik() const { return m_tavik; }
    int hintsRow() const;

signals:
    void changed();
    void rowsChanged();
    void isCurrentPlayerChanged();

private:
    void syncRows();
    void syncCurrentPlayer();
    QVariantList summaryMaps(bool withVolume) const;

    QPointer<BaseExercisePlayer> m_player;
    AppSettings &m_settings;
    bool m_disableRepInput;
    TickSourceFactory m_ticks;
    SetNoteOpener m_openNote;
    std::function<QFuture<void>()> m_openProfileEditor;
    std::optional<PersonalRecords> m_records;
    bool m_recordsShown = false;
    std::optional<ExerciseRestEditServices> m_restEditing;
    std::function<void(const navigation::PresetTarget &)> m_openDetails;
    std::function<void()> m_openSupport;
    std::function<void()> m_openLastRecording;
    /// Kept for the closing log line, which may come after the player is gone.
    std::string m_name;
    QList<QObject *> m_rows;
    bool m_isCurrentPlayer = false;
    ExercisePlayerActionsViewModel *m_actions = nullptr;
    NextPrevProgressionPreviewViewModel *m_progressionPreview = nullptr;
    ExerciseFormCuesViewModel *m_formCues = nullptr;
    ExerciseNoteInputViewModel *m_note = nullptr;
    InitialProgressionSelectionViewModel *m_progressionPrompt = nullptr;
    BaseExercisePlayerTavikPageViewModel *m_tavik = nullptr;
};

} // namespace movara
