#pragma once

#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.component.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class BaseExercisePlayer;

/// Opens a set's note page; the workout page hands in one that reaches the router.
using SetNoteOpener = std::function<void(navigation::ExerciseSetPageOptions)>;

/// One set row for QML: the row's decisions as properties, renewed whenever the player announces a change,
/// and the user's actions as calls.
class ExerciseSetInputsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set list")
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString chipFill READ chipFill NOTIFY changed)
    Q_PROPERTY(QString background READ background NOTIFY changed)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY changed)
    Q_PROPERTY(bool isLast READ isLast NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)
    Q_PROPERTY(qreal fullWidth READ fullWidth NOTIFY changed)
    Q_PROPERTY(bool showsRepInput READ showsRepInput NOTIFY changed)
    Q_PROPERTY(bool showsWeightInput READ showsWeightInput NOTIFY changed)
    Q_PROPERTY(bool showsRirInput READ showsRirInput NOTIFY changed)
    Q_PROPERTY(bool showsBandInput READ showsBandInput NOTIFY changed)
    /// The stored repetitions as the field shows them.
    Q_PROPERTY(QString repText READ repText NOTIFY changed)
    Q_PROPERTY(QString repHint READ repHint NOTIFY changed)
    Q_PROPERTY(QString weightText READ weightText NOTIFY changed)
    Q_PROPERTY(QString weightUnit READ weightUnit NOTIFY changed)
    Q_PROPERTY(QStringList rirChoices READ rirChoices NOTIFY changed)
    Q_PROPERTY(int rirIndex READ rirIndex NOTIFY changed)
    /// The set's level when the sets were done at several; empty otherwise.
    Q_PROPERTY(QString progressionName READ progressionName NOTIFY changed)
    /// The heading's pills after the progression: maps of icon, text and fill token.
    Q_PROPERTY(QVariantList headingPills READ headingPills NOTIFY changed)
    Q_PROPERTY(QString previousResultLine READ previousResultLine NOTIFY changed)
    /// The overload assistant's recommendation for this set; empty for no hint.
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    /// "progress", "regress" or empty: the progression button beside the hint.
    Q_PROPERTY(QString hintButton READ hintButton NOTIFY changed)
    /// The hint as styled text: the recommendation as plain text, then the underlined "Learn more...".
    Q_PROPERTY(QString hintMarkup READ hintMarkup NOTIFY changed)
    /// The records the set would beat, for the heading's trophy and its dialog; empty for no trophy.
    Q_PROPERTY(QStringList prLabels READ prLabels NOTIFY changed)
    Q_PROPERTY(bool showsVideoEdit READ showsVideoEdit NOTIFY changed)
    Q_PROPERTY(bool hasBand READ hasBand NOTIFY changed)
    Q_PROPERTY(QColor bandColor READ bandColor NOTIFY changed)
    /// The band dialog's lines: maps of label, color and isSelected.
    Q_PROPERTY(QVariantList bandChoices READ bandChoices NOTIFY changed)
public:
    /// `weightTimer` commits a typed weight, `settleTimer` moves the workout on from a set done by typing.
    ExerciseSetInputsViewModel(BaseExercisePlayer &player, AppSettings &settings, int64_t index,
                               std::unique_ptr<ITickSource> weightTimer, std::unique_ptr<ITickSource> settleTimer,
                               QObject *parent = nullptr);

    int index() const { return static_cast<int>(m_row.index()); }
    QString heading() const { return m_row.heading(); }
    QString chipFill() const { return m_row.chipFill(); }
    QString background() const { return m_row.background(); }
    bool isFirst() const { return m_row.index() == 0; }
    bool isLast() const;
    bool isActive() const { return m_row.isActive(); }
    bool isCompleted() const;
    qreal fullWidth() const { return m_row.fullWidth(); }
    bool showsRepInput() const { return m_row.showsRepInput(); }
    bool showsWeightInput() const { return m_row.showsWeightInput(); }
    bool showsRirInput() const { return m_row.showsRirInput(); }
    bool showsBandInput() const { return m_row.showsBandInput(); }
    QString repText() const;
    QString repHint() const;
    QString weightText() const;
    QString weightUnit() const { return m_row.weightUnit(); }
    QStringList rirChoices() const { return m_row.rirChoices(); }
    int rirIndex() const { return m_row.rirIndex(); }
    QString progressionName() const { return m_row.progressionName(); }
    QVariantList headingPills() const;
    QString previousResultLine() const { return m_row.previousResultLine(); }
    QString hintText() const { return m_row.hintText(); }
    QString hintButton() const;
    QString hintMarkup() const;
    QStringList prLabels() const { return m_row.prLabels(); }
    void setRecords(std::optional<PersonalRecords> records, bool shown) { m_row.setRecords(std::move(records), shown); }
    bool showsVideoEdit() const { return m_row.showsVideoEdit(); }
    bool hasBand() const { return m_row.bandColor().has_value(); }
    QColor bandColor() const;
    QVariantList bandChoices() const;

    /// Without one, the note action does nothing.
    void setNoteOpener(SetNoteOpener opener) { m_openNote = std::move(opener); }
    /// Handed to the explanation sheet; without one the sheet offers no profile editor.
    void setProfileEditorOpener(std::function<QFuture<void>()> opener) { m_openProfileEditor = std::move(opener); }

    Q_INVOKABLE bool isRepInputCompact(qreal availableWidth) const { return m_row.isRepInputCompact(availableWidth); }
    /// Returns the text the field keeps.
    Q_INVOKABLE QString typeReps(const QString &typed) { return m_row.typeReps(typed); }
    Q_INVOKABLE void decreaseReps() { m_row.decreaseReps(); }
    Q_INVOKABLE void increaseReps() { m_row.increaseReps(); }
    Q_INVOKABLE void typeWeight(const QString &text) { m_row.typeWeight(text); }
    Q_INVOKABLE void chooseRir(const QString &choice) { m_row.chooseRir(choice); }
    Q_INVOKABLE void toggleCompleted() { m_row.toggleCompleted(); }
    Q_INVOKABLE void play();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void stop() { m_row.stop(); }
    Q_INVOKABLE void chooseBand(int choice) { m_row.chooseBand(choice); }
    Q_INVOKABLE void applyHint() { m_row.applyHint(); }
    /// "Learn more...": the explanation of the recommendation, for the sheet that shows it.
    Q_INVOKABLE QObject *makeExplanation();
    /// The sheet closed.
    Q_INVOKABLE void releaseExplanation(QObject *explanation)
    {
        if (explanation && explanation->parent() == this)
            explanation->deleteLater();
    }
    /// The set's note page, for the note action and the video button. No coach thread is known to the
    /// running workout yet, so the page opens without one.
    Q_INVOKABLE void openNote();

signals:
    void changed();

private:
    QPointer<BaseExercisePlayer> m_player;
    AppSettings &m_settings;
    ExerciseSetInputs m_row;
    SetNoteOpener m_openNote;
    std::function<QFuture<void>()> m_openProfileEditor;
};

} // namespace movara
