#pragma once

#include "players/player-services.h"
#include "utils/latest-value.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace movara {

class BaseExercisePlayer;
class ExerciseSet;

/// The compact line of the running set: repetitions (live while the set runs, typed otherwise) against the
/// goal, the weight of a weighted exercise and which set of how many, with the side. Between active phases
/// the two numbers are fields whose entries go into the current set.
class CurrentSetStatusViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOverlay READ isOverlay WRITE setIsOverlay NOTIFY changed)
    /// The text colour of the page beneath, used away from the camera.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    /// Over the camera: a dark translucent box with a faint border.
    Q_PROPERTY(QColor overlayBackground READ overlayBackground CONSTANT)
    Q_PROPERTY(QColor overlayBorder READ overlayBorder CONSTANT)
    Q_PROPERTY(bool isActivePhase READ isActivePhase NOTIFY changed)
    Q_PROPERTY(QString repsText READ displayedRepsString NOTIFY changed)
    Q_PROPERTY(QString repsFieldText READ repsFieldText NOTIFY fieldsChanged)
    Q_PROPERTY(QString weightFieldText READ weightFieldText NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsAutoFillMark READ showsAutoFillMark NOTIFY changed)
    Q_PROPERTY(QString goalText READ goalText NOTIFY changed)
    Q_PROPERTY(bool showsWeight READ showsWeight NOTIFY changed)
    Q_PROPERTY(bool showsWeightMark READ showsWeightMark NOTIFY changed)
    Q_PROPERTY(QString weightUnit READ weightUnit NOTIFY changed)
    Q_PROPERTY(bool showsSetGroup READ showsSetGroup NOTIFY changed)
    Q_PROPERTY(QString setNumberText READ setNumberText NOTIFY changed)
    Q_PROPERTY(QString setCountText READ setCountText NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
public:
    static constexpr std::chrono::milliseconds kWeightCommitDelay{800};

    struct Services {
        /// The player whose current set is shown, looked up at each read; none without a running exercise.
        std::function<BaseExercisePlayer *()> player;
        /// The live repetition count of the running set, none when nothing counts.
        std::function<std::optional<int64_t>()> liveRepCount;
        /// Events that make the line read the set again; none for only the player's own changes.
        LatestValue<bool> *updates = nullptr;
        SingleShot singleShot;
    };

    /// Over the running workout's current exercise and the learned counter, when they exist.
    explicit CurrentSetStatusViewModel(QObject *parent = nullptr);
    explicit CurrentSetStatusViewModel(Services services, QObject *parent = nullptr);

    bool isOverlay() const { return m_isOverlay; }
    void setIsOverlay(bool value);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor primaryColor() const;
    QColor secondaryColor() const;
    QColor dividerColor() const;
    static QColor overlayBackground() { return QColor::fromRgbF(0, 0, 0, 0.2f); }
    static QColor overlayBorder() { return QColor::fromRgbF(1, 1, 1, 0.1f); }

    bool isActivePhase() const;
    QString displayedRepsString() const;
    QString displayedWeightString() const;
    QString repsFieldText() const { return m_repsFieldText; }
    QString weightFieldText() const { return m_weightFieldText; }
    bool showsAutoFillMark() const;
    QString goalText() const;
    bool showsWeight() const;
    bool showsWeightMark() const;
    QString weightUnit() const;
    bool showsSetGroup() const;
    QString setNumberText() const;
    QString setCountText() const;
    QString sideText() const;

    /// Keeps the leading number of a typed or pasted text: digits, one decimal mark ("." or ",") and at most
    /// two decimals; everything after it is dropped.
    Q_INVOKABLE static QString filterNumber(const QString &text);
    /// The reps field's new text: stored at once.
    Q_INVOKABLE void editReps(const QString &text);
    /// The weight field's new text: shown in the set at once, committed 800 ms after the last keystroke.
    Q_INVOKABLE void editWeight(const QString &text);
    /// A focused field is never overwritten by a refresh.
    Q_INVOKABLE void setRepsFocused(bool focused) { m_repsFocused = focused; }
    Q_INVOKABLE void setWeightFocused(bool focused) { m_weightFocused = focused; }
    /// Reads the set again, leaving a focused field alone.
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void fieldsChanged();

private:
    BaseExercisePlayer *player() const;
    ExerciseSet *currentSet() const;
    void followPlayer();

    Services m_services;
    bool m_isOverlay = false;
    QColor m_textColor = Qt::black;
    QString m_repsFieldText;
    QString m_weightFieldText;
    bool m_repsFocused = false;
    bool m_weightFocused = false;
    /// Bumped by every weight keystroke, so only the last pending commit runs.
    int64_t m_weightGeneration = 0;
};

} // namespace movara
