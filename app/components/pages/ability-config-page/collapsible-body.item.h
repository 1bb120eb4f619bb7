#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace movara {

/// The body of a collapsible section, sliding open and shut. Its content is made on the section's first
/// opening, so a card whose sections start closed costs only their headers; once made it stays, closed at
/// height 0. A card shows several sections, each of which a loader, a behaviour and its animation cost more
/// than this one item.
class CollapsibleBody : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Set before the body completes, by QML or by the collapsible section it stands in.
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QQmlComponent *content READ content WRITE setContent NOTIFY contentChanged REQUIRED)
    /// The content's margin on the left and right, and the room under it while open.
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
public:
    explicit CollapsibleBody(QQuickItem *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QQmlComponent *content() const { return m_content; }
    void setContent(QQmlComponent *content);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);
    qreal bottomPadding() const { return m_bottomPadding; }
    void setBottomPadding(qreal padding);

signals:
    void expandedChanged();
    void contentChanged();
    void insetChanged();
    void bottomPaddingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void makeContent();
    void placeContent();
    /// Takes the height the body has open or shut: at once until the section is first opened or closed after
    /// the body was made, sliding from then on. A body made open settles its content's height (a flow of
    /// pills takes its lines from the width it is given) at once instead of sliding there while the list lays
    /// the card out again on every step.
    void followContent();

    bool m_expanded = false;
    QPointer<QQmlComponent> m_content;
    qreal m_inset = 0;
    qreal m_bottomPadding = 0;
    bool m_slides = false;
    QPointer<QQuickItem> m_body;
    QVariantAnimation *m_slide = nullptr;
};

} // namespace movara
