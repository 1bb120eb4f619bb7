#pragma once

#include <QPointer>
#include <QQuickItem>

namespace movara {

/// The holder of the control that a first-use place makes: it fills the place under the place's look, and
/// `item` is the made control, or null, as a loader names what it made.
class FirstUseMaker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
public:
    explicit FirstUseMaker(QQuickItem *parent = nullptr);

    QQuickItem *item() const { return m_item; }
    /// Takes the made control, sized as the holder from then on.
    void hold(QQuickItem *item);

signals:
    void itemChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<QQuickItem> m_item;
};

} // namespace movara
