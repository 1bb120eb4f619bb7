#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The geometry of a scrolling page under a large header image that collapses into a pinned title bar:
/// the header's height from the window's width, when the title shows, and where the floating view sits
/// and how large it is for the scroll offset.
class ExpandingHeaderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal expandedRatio READ expandedRatio WRITE setExpandedRatio NOTIFY changed)
    /// A number fixes the expanded height; anything else derives it from the width.
    Q_PROPERTY(QVariant expandedHeight READ expandedHeight WRITE setExpandedHeight NOTIFY changed)
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY changed)
    /// Whether the page's scrolling is set up; before it is, the title stays hidden and the floating view
    /// sits at rest.
    Q_PROPERTY(bool attached READ isAttached WRITE setAttached NOTIFY changed)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY changed)

    Q_PROPERTY(qreal toolbarHeight READ toolbarHeight CONSTANT)
    Q_PROPERTY(qreal headerHeight READ headerHeight NOTIFY changed)
    Q_PROPERTY(qreal effectiveExpandedHeight READ effectiveExpandedHeight NOTIFY changed)
    Q_PROPERTY(bool showTitle READ showTitle NOTIFY changed)
    Q_PROPERTY(qreal floatingTop READ floatingTop NOTIFY changed)
    Q_PROPERTY(qreal floatingScale READ floatingScale NOTIFY changed)
public:
    static constexpr qreal kToolbarHeight = 56;

    using QObject::QObject;

    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    qreal expandedRatio() const { return m_expandedRatio; }
    void setExpandedRatio(qreal ratio);
    QVariant expandedHeight() const { return m_expandedHeight; }
    void setExpandedHeight(const QVariant &height);
    qreal offset() const { return m_offset; }
    void setOffset(qreal offset);
    bool isAttached() const { return m_attached; }
    void setAttached(bool attached);
    qreal topInset() const { return m_topInset; }
    void setTopInset(qreal inset);

    qreal toolbarHeight() const { return kToolbarHeight; }
    /// The window's width over the ratio.
    qreal headerHeight() const;
    /// The fixed expanded height when one is given, else the width-derived one.
    qreal effectiveExpandedHeight() const;
    /// Once the offset passes the expanded height less the toolbar.
    bool showTitle() const;
    /// These two use the width-derived height, also when an expanded height is fixed.
    qreal floatingTop() const;
    qreal floatingScale() const;

signals:
    void changed();

private:
    template <typename T> void assign(T &field, const T &value);

    qreal m_windowWidth = 0;
    qreal m_expandedRatio = 16.0 / 9.0;
    QVariant m_expandedHeight;
    qreal m_offset = 0;
    bool m_attached = false;
    qreal m_topInset = 0;
};

} // namespace movara
