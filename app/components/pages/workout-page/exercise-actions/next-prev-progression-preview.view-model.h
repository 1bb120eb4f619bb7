#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;

/// One neighbour of the selected progression.
struct ProgressionNeighbour {
    QString name;
    QString thumbnailUrl;
    bool operator==(const ProgressionNeighbour &) const = default;
};

/// The easier and the harder level around the selected one; neither without a selection in the list.
struct ProgressionNeighbours {
    bool hasProgressions = false;
    std::optional<ProgressionNeighbour> previous;
    std::optional<ProgressionNeighbour> next;
    bool operator==(const ProgressionNeighbours &) const = default;
};

ProgressionNeighbours progressionNeighbours(const BaseExerciseWorkout &exercise);

/// The card of the running exercise's neighbouring progressions, with steps down and up a level.
class NextPrevProgressionPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    /// Empty (nothing shown) without progressions.
    Q_PROPERTY(bool hasProgressions READ hasProgressions NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(QString previousName READ previousName NOTIFY changed)
    Q_PROPERTY(QString previousThumbnail READ previousThumbnail NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextName READ nextName NOTIFY changed)
    Q_PROPERTY(QString nextThumbnail READ nextThumbnail NOTIFY changed)
    Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY changed)
public:
    /// `openSelection` opens the full progression choice and settles when it was closed.
    NextPrevProgressionPreviewViewModel(BaseExercisePlayer &player,
                                        std::function<QFuture<void>(BaseExercisePlayer &)> openSelection,
                                        QObject *parent = nullptr);

    bool hasProgressions() const { return neighbours().hasProgressions; }
    bool hasPrevious() const { return neighbours().previous.has_value(); }
    QString previousName() const;
    QString previousThumbnail() const;
    bool hasNext() const { return neighbours().next.has_value(); }
    QString nextName() const;
    QString nextThumbnail() const;
    bool showsDivider() const { return hasPrevious() && hasNext(); }

    Q_INVOKABLE void regress();
    Q_INVOKABLE void progress();
    Q_INVOKABLE void viewAll();

signals:
    void changed();

private:
    ProgressionNeighbours neighbours() const;

    QPointer<BaseExercisePlayer> m_player;
    std::function<QFuture<void>(BaseExercisePlayer &)> m_openSelection;
};

} // namespace movara
