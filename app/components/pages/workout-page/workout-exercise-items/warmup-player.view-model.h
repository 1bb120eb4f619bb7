#pragma once

#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"
#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/exercises/exercise-video.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class AppSettings;
class SupersetExercisePlayer;

/// The row of a warm-up block's list that is in play: the member in play, or while the block rests the one
/// after it; none when the block is not current or rests after its last member.
std::optional<int> warmupCurrentRow(bool blockIsCurrent, int64_t currentPlayerIndex, bool resting, int64_t memberCount);

/// The page of a warm-up block in a running workout: the media of the exercise on show, the block's title
/// with the all-sets switch, and one row per member from which any member can be started or skipped to.
class WarmupExercisePlayerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pager")
    Q_PROPERTY(movara::ExerciseHandle block READ block NOTIFY changed)
    /// The media of the exercise on show: while resting the one whose set comes next.
    Q_PROPERTY(movara::ExerciseVideoLook video READ video NOTIFY changed)
    Q_PROPERTY(QString videoKey READ videoKey NOTIFY changed)
    Q_PROPERTY(bool showAllSets READ showAllSets NOTIFY changed)
    /// Maps of number, name, exercise, restText, isCurrent, isCompleted, restHighlighted.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// The row of the member in play until the list has scrolled to it since that member came into play;
    /// else -1.
    Q_PROPERTY(int pendingScrollRow READ pendingScrollRow NOTIFY pendingScrollRowChanged)
    /// The block's action row; handed in before the page is shown, null without one.
    Q_PROPERTY(movara::ExercisePlayerActionsViewModel *actions READ actions CONSTANT)
public:
    /// "Skip to 2. Warm-up now?": true for "Skip".
    using SkipQuestion = std::function<QFuture<bool>(const QString &question)>;

    /// Unless the workout is over, the window takes the orientations the settings allow for the player.
    WarmupExercisePlayerViewModel(SupersetExercisePlayer &block, AppSettings &settings, SkipQuestion askSkip,
                                  QObject *parent = nullptr);

    ExerciseHandle block() const;
    ExerciseVideoLook video() const;
    QString videoKey() const;
    bool showAllSets() const;
    QVariantList rows() const;
    int pendingScrollRow() const;

    /// Takes the row as its child.
    void setActions(ExercisePlayerActionsViewModel *actions)
    {
        if (actions)
            actions->setParent(this);
        m_actions = actions;
    }
    ExercisePlayerActionsViewModel *actions() const { return m_actions; }

    Q_INVOKABLE void toggleShowAllSets();
    /// The row's member becomes current at its first set and plays.
    Q_INVOKABLE void play(int row);
    /// Asks, then makes the row's member current at its first set; nothing on the current row.
    QFuture<void> skipTo(int row);
    Q_INVOKABLE void tapBadge(int row) { (void)skipTo(row); }
    /// Brings the item of the pending row into view; once that succeeds the row counts as scrolled to, so
    /// that it is not scrolled to again until another member comes into play, also in a new list.
    Q_INVOKABLE void keepRowVisible(QQuickItem *item, int row);

signals:
    void changed();
    /// The list brings the row of the member in play into view (keepRowVisible), once per change of that
    /// member.
    void scrollToRow(int row);
    void pendingScrollRowChanged();

private:
    void onChanged();
    std::optional<int> currentRow() const;

    QPointer<SupersetExercisePlayer> m_block;
    ExercisePlayerActionsViewModel *m_actions = nullptr;
    AppSettings &m_settings;
    SkipQuestion m_askSkip;
};

} // namespace movara
