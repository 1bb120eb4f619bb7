#pragma once

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QVariantAnimation;

namespace movara::coaching {

/// The tab row of a workspace page's title bar drawn by one item, as the title bar's tab buttons draw
/// themselves: the tabs share the row's width, each its text centred, the current one's in the accent colour
/// and underlined in it; the underline slides to a newly chosen tab. A tap, or the arrow keys and Space once
/// the row has the focus, choose a tab. The page opens far more often than its tabs are touched, and a tab
/// button of its own costs the opening more than the whole row. Each text is a small picture painted over
/// the row's ground, kept for every row that shows the same text in the same place; the ground and the
/// underline are rectangles. A screen reader is given the tabs as items of their own (see `screenReaderActive`).
class CoachingTabStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The tabs' texts, as a screen reader reads them; the font may draw them in capitals.
    Q_PROPERTY(QStringList tabs READ tabs WRITE setTabs NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY looksChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY looksChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY looksChanged)
    /// The row's ground, which its text pictures are painted over.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY looksChanged)
    /// The tab that the pointer is over, that is pressed, or that has the keyboard's focus, which shows the
    /// touch feedback; -1 while none is.
    Q_PROPERTY(int engagedIndex READ engagedIndex NOTIFY engagementChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY engagementChanged)
    /// The tabs as laid out, one map each: its "text" and the rectangle it takes ("box") in the row's own
    /// coordinates.
    Q_PROPERTY(QVariantList placedTabs READ placedTabs NOTIFY layoutChanged)
    /// Whether a screen reader reads: from then on the page gives it an item for each tab.
    Q_PROPERTY(bool screenReaderActive READ isScreenReaderActive NOTIFY screenReaderActiveChanged)
public:
    explicit CoachingTabStrip(QQuickItem *parent = nullptr);
    ~CoachingTabStrip() override;

    QStringList tabs() const { return m_tabs; }
    void setTabs(const QStringList &tabs);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    int engagedIndex() const;
    bool isPressed() const { return m_pressed >= 0; }
    QVariantList placedTabs() const;
    bool isScreenReaderActive() const { return m_screenReaderActive; }

    /// The tab under that point of the row, -1 between or outside them.
    Q_INVOKABLE int tabAt(QPointF point) const;
    /// The rectangle that tab takes in the row; empty for no tab.
    Q_INVOKABLE QRectF tabBox(int index) const;
    /// Chooses that tab, as a tap on it does.
    Q_INVOKABLE void choose(int index);

signals:
    void tabsChanged();
    void currentIndexChanged();
    void looksChanged();
    void engagementChanged();
    void layoutChanged();
    void screenReaderActiveChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// Measures the texts again in the next polish, which sees every property the row was made with and
    /// measures them once for all of them.
    void remeasure();
    /// The size of each tab's text, which only the texts and the font change.
    void measureTabs();
    /// Where that tab's text stands: centred inside the tab's padding, as a tab button places its label, not
    /// on whole pixels.
    QPointF textAt(int index) const;
    qreal tabWidth() const;
    /// Where the underline stands under the current tab, or slides there from where it stood.
    void placeUnderline(bool slide);
    /// Takes what touches the row now and tells when that changes the engaged tab or the press.
    void engage(int pressed, int hovered, int focused, bool visualFocus);
    void screenReaderStarted();

    QStringList m_tabs;
    int m_currentIndex = -1;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_accentColor = Qt::black;
    QColor m_backgroundColor = Qt::white;
    std::vector<QSizeF> m_textSizes;
    bool m_isMeasured = false;
    qreal m_underlineX = 0;
    /// Made the first time the underline slides: most openings never choose another tab.
    QVariantAnimation *m_slide = nullptr;
    int m_pressed = -1;
    int m_hovered = -1;
    int m_focused = -1;
    bool m_visualFocus = false;
    bool m_screenReaderActive = false;
};

} // namespace movara::coaching
