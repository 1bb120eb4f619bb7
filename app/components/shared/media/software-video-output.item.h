#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class QVideoFrame;

namespace movara {

/// A player's picture where the scene graph shows none: the software renderer draws no VideoOutput, so a
/// player whose frames go to `videoSink` has each frame painted here as an image, fitted whole and centred.
/// `needed` says whether the App renders in software, and so whether a video view shows this item in place
/// of its VideoOutput.
class SoftwareVideoOutput : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
    Q_PROPERTY(bool needed READ isNeeded NOTIFY neededChanged)
    /// Whether a frame has arrived and is shown.
    Q_PROPERTY(bool showsFrame READ showsFrame NOTIFY showsFrameChanged)
public:
    explicit SoftwareVideoOutput(QQuickItem *parent = nullptr);

    QVideoSink *videoSink() { return &m_sink; }
    /// Whether the item's window renders in software, where a VideoOutput stays empty; before the item is in a
    /// window, whether the software renderer is asked for.
    bool isNeeded() const { return m_needed; }
    bool showsFrame() const { return !m_frame.isNull(); }
    /// The frame shown, as painted.
    QImage frame() const { return m_frame; }

    void paint(QPainter *painter) override;

signals:
    void showsFrameChanged();
    void neededChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void frameArrived(const QVideoFrame &frame);
    void updateNeeded();

    QVideoSink m_sink;
    QImage m_frame;
    bool m_needed = false;
};

} // namespace movara
