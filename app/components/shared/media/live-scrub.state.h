#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The scrub bar of the frame-stepping controls: what the track shows, and which seeks, pauses and plays a
/// tap or a drag asks of the player. While dragged it shows the pointer's place rather than the player's
/// late reports, pauses a playing video, and seeks at most once per 100 ms until the release.
class LiveScrubState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 position READ position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(qint64 duration READ duration WRITE setDuration NOTIFY changed)
    /// The end of the last buffered range, or -1 without one.
    Q_PROPERTY(qint64 bufferedEnd READ bufferedEnd WRITE setBufferedEnd NOTIFY changed)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    Q_PROPERTY(qreal played READ played NOTIFY changed)
    Q_PROPERTY(qreal buffered READ buffered NOTIFY changed)
    Q_PROPERTY(qreal trackHeight READ trackHeight NOTIFY changed)
    Q_PROPERTY(qreal handleRadius READ handleRadius NOTIFY changed)
    Q_PROPERTY(qreal handleX READ handleX NOTIFY changed)
public:
    static constexpr qint64 kSeekIntervalMs = 100;

    explicit LiveScrubState(QObject *parent = nullptr);

    qint64 position() const { return m_position; }
    void setPosition(qint64 position);
    qint64 duration() const { return m_duration; }
    void setDuration(qint64 duration);
    qint64 bufferedEnd() const { return m_bufferedEnd; }
    void setBufferedEnd(qint64 end);
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    bool dragging() const { return m_dragging; }

    qreal played() const;
    qreal buffered() const;
    qreal trackHeight() const;
    qreal handleRadius() const;
    qreal handleX() const;

    Q_INVOKABLE void tapDown(qreal x);
    Q_INVOKABLE void dragStart(qreal x);
    Q_INVOKABLE void dragUpdate(qreal x);
    Q_INVOKABLE void dragEnd();

    void setClock(std::function<qint64()> now) { m_now = std::move(now); }

signals:
    void changed();
    void seekRequested(qint64 positionMs);
    void pauseRequested();
    void playRequested();

private:
    qreal fractionAt(qreal x) const;
    void seekToFraction(qreal fraction);
    void setField(auto &field, auto value);

    qint64 m_position = 0;
    qint64 m_duration = 0;
    qint64 m_bufferedEnd = -1;
    bool m_playing = false;
    qreal m_width = 0;
    bool m_dragging = false;
    qreal m_dragFraction = -1;
    bool m_wasPlaying = false;
    qint64 m_lastSeekAt = -1;
    std::function<qint64()> m_now;
};

} // namespace movara
