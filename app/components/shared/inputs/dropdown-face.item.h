#pragma once

#include "components/shared/theme.singleton.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The closed face of a kit drop-down in a dense row: the input frame, the chosen label and the arrow,
/// painted as one item in the places the kit box gives them, from the theme's input style. A face stands
/// where most openings of a view never touch the choices; four items with their bindings each would cost
/// more than the picture. Reports a click or tap on it.
class DropdownFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY changed)
    /// The chosen entry's label.
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY changed)
    Q_PROPERTY(qreal horizontalPadding READ horizontalPadding WRITE setHorizontalPadding NOTIFY changed)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding WRITE setVerticalPadding NOTIFY changed)
public:
    explicit DropdownFace(QQuickItem *parent = nullptr);

    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &text);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    qreal horizontalPadding() const { return m_horizontalPadding; }
    void setHorizontalPadding(qreal padding);
    qreal verticalPadding() const { return m_verticalPadding; }
    void setVerticalPadding(qreal padding);

    void paint(QPainter *painter) override;

signals:
    void changed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// Sizes the face as the box is sized: the control height, or taller for a larger font or padding.
    void refresh();

    QPointer<Theme> m_theme;
    QString m_displayText;
    QColor m_fillColor;
    qreal m_horizontalPadding = 8;
    qreal m_verticalPadding = 8;
};

} // namespace movara
