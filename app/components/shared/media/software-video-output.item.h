#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A player's picture where the scene graph shows none: the software renderer draws no VideoOutput, so a
/// player whose frames go to `videoSink` has each frame painted here as an image, fitted whole and centred.
/// `needed` says whether the App renders in software, and so whether a video view shows this item in place
/// of its VideoOutput. The sink is the media module's, made with the item; null where that cannot be loaded.
class SoftwareVideoOutput : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *videoSink READ videoSink CONSTANT)
    Q_PROPERTY(bool needed READ isNeeded NOTIFY neededChanged)
    /// Whether a frame has arrived and is shown.
    Q_PROPERTY(bool showsFrame READ showsFrame NOTIFY showsFrameChanged)
public:
    explicit SoftwareVideoOutput(QQuickItem *parent = nullptr);

    QObject *videoSink() const { return m_sink; }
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
    void frameArrived(const QImage &frame);
    void updateNeeded();

    QObject *m_sink = nullptr;
    QImage m_frame;
    bool m_needed = false;
};

} // namespace movara
