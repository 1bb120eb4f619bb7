#pragma once

#include <QPointer>
#include <QQuickItem>

/// The window's root item: a strip along the top for the menu bar and, below it, the place the App's views
/// fill. The view sizes the frame to the whole window, and the frame lays its two parts out in it, so that
/// nothing else resizes an item the view sizes. The window's overlay, where popups and dialogs are drawn, is
/// kept over the App's place: they cover the App and centre in it, and leave the bar alone.
class HostFrame : public QQuickItem {
    Q_OBJECT
public:
    explicit HostFrame(qreal barHeight, QQuickItem *parent = nullptr);

    /// The place of the App's views, below the bar.
    QQuickItem *appPlace() const { return m_appPlace; }
    /// Puts the bar in its strip, the frame's from now on.
    void setBar(QQuickItem *bar);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void layOut();
    /// Finds the window's overlay once the toolkit has made it, and keeps it over the App's place.
    void followOverlay();
    void placeOverlay();

    const qreal m_barHeight;
    QQuickItem *m_appPlace;
    QPointer<QQuickItem> m_bar;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_windowContent;
};
