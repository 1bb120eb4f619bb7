#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Opens, once and for good, when the place it fills first shows in the list view it scrolls in, or would
/// show were its row of the list at the view's top (where the page's jumps put a row), so that what a tall
/// row holds further down is made only when it is scrolled to. It opens at once where waiting could hide
/// something from the user: outside a list view, while the keys work within the view (Tab walks only through
/// made items), while a screen reader runs (it reads what is off the screen too), and when the place's owner
/// says its stand-in cannot take the made part's height (`standsIn` false). Whether the place shows is read
/// once the view and the layouts around the place have placed it.
class FirstShownGate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    /// The place's stand-in takes the height the made part will take: while it does not, the gate opens.
    Q_PROPERTY(bool standsIn READ standsIn WRITE setStandsIn NOTIFY standsInChanged)
public:
    explicit FirstShownGate(QQuickItem *parent = nullptr);

    bool isOpen() const { return m_open; }
    bool standsIn() const { return m_standsIn; }
    void setStandsIn(bool standsIn);

signals:
    void openChanged();
    void standsInChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private slots:
    /// Something within the place's row may have moved it.
    void recheck();
    /// The row or the view moved: what lies within the row stays where it was laid out.
    void recheckShowing();

private:
    void watchFocus();
    void watchPlace();
    bool focusInView() const;
    /// Has the layouts between the row and the place lay out now; false if the place's stand-in no longer holds.
    bool settleLayouts();
    void openNow();

    QPointer<QQuickItem> m_view;
    /// The view's row that holds the place: its moves move the place.
    QPointer<QQuickItem> m_row;
    QList<QMetaObject::Connection> m_watches;
    QMetaObject::Connection m_focusWatch;
    /// Whether something within the row may have changed since the layouts around the place last laid out:
    /// a row that only moves (a scroll, the page's jumps) leaves them as they are.
    bool m_rowChanged = true;
    /// Where the place's top stands in its row, as read once the layouts last laid out.
    qreal m_topInRow = 0;
    bool m_open = false;
    bool m_standsIn = true;
};

} // namespace movara
