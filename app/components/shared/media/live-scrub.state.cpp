#include "components/shared/media/live-scrub.state.h"

#include "components/shared/media/video-rules.h"

#include <QDateTime>

namespace movara {

LiveScrubState::LiveScrubState(QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

void LiveScrubState::setField(auto &field, auto value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void LiveScrubState::setPosition(qint64 position) { setField(m_position, position); }
void LiveScrubState::setDuration(qint64 duration) { setField(m_duration, duration); }
void LiveScrubState::setBufferedEnd(qint64 end) { setField(m_bufferedEnd, end); }
void LiveScrubState::setPlaying(bool playing) { setField(m_playing, playing); }
void LiveScrubState::setWidth(qreal width) { setField(m_width, width); }

qreal LiveScrubState::played() const
{
    if (m_dragging && m_dragFraction >= 0)
        return m_dragFraction;
    return video::playedFraction(m_position, m_duration);
}

qreal LiveScrubState::buffered() const
{
    return video::bufferedFraction(m_bufferedEnd >= 0 ? std::optional(m_bufferedEnd) : std::nullopt, m_duration);
}

qreal LiveScrubState::trackHeight() const { return video::trackGeometry(played(), m_width, m_dragging).trackHeight; }
qreal LiveScrubState::handleRadius() const { return video::trackGeometry(played(), m_width, m_dragging).handleRadius; }
qreal LiveScrubState::handleX() const { return video::trackGeometry(played(), m_width, m_dragging).handleX; }

qreal LiveScrubState::fractionAt(qreal x) const
{
    return m_width > 0 ? video::clampFraction(x / m_width) : 0;
}

void LiveScrubState::seekToFraction(qreal fraction)
{
    emit seekRequested(video::seekTargetForFraction(fraction, m_duration));
}

void LiveScrubState::tapDown(qreal x)
{
    seekToFraction(fractionAt(x));
}

void LiveScrubState::dragStart(qreal x)
{
    m_wasPlaying = m_playing;
    if (m_playing)
        emit pauseRequested();
    m_dragging = true;
    m_dragFraction = fractionAt(x);
    seekToFraction(m_dragFraction);
    emit changed();
}

void LiveScrubState::dragUpdate(qreal x)
{
    if (!m_dragging)
        return;
    m_dragFraction = fractionAt(x);
    emit changed();
    const qint64 now = m_now();
    if (m_lastSeekAt < 0 || now - m_lastSeekAt > kSeekIntervalMs) {
        seekToFraction(m_dragFraction);
        m_lastSeekAt = now;
    }
}

void LiveScrubState::dragEnd()
{
    if (m_dragFraction >= 0)
        seekToFraction(m_dragFraction);
    m_dragging = false;
    m_dragFraction = -1;
    m_lastSeekAt = -1;
    if (m_wasPlaying)
        emit playRequested();
    emit changed();
}

} // namespace movara
