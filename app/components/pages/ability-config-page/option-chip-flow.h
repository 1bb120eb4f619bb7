#pragma once

#include <QColor>
#include <QFont>
#include "components/shared/theme.singleton.h"

#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <vector>

class QPainter;

namespace movara {

/// The chips of an exercise option, flowed over a width as pills of a one-line title each, for the items
/// that paint them: a chip takes its title's width and 8 beside it, its height and 4 above and below it, and
/// 8 after and below its pill; a chip that passes the width starts the next line, unless it is the first of
/// its line.
class OptionChipFlow {
public:
    /// Reads the chips (one map each: its "text", the name of its "fill" colour in the theme, and that
    /// colour's "opacity") and sizes their pills in the font.
    void measure(const QVariantList &chips, const Theme *theme, const QFont &font);
    /// Flows the measured chips over the width; the flow's size.
    QSizeF place(qreal width);
    /// The room a chip takes beyond its title's one-line size: its pill's insets and the gap after and under it.
    static QSizeF chipRoom();

    bool isEmpty() const { return m_laidOut.empty(); }
    /// Where each chip's pill stands, from the flow's top left corner.
    QList<QRectF> pills() const;
    /// What tells this flow's look apart from another's, numbers written by `number`.
    QString lookKey(QString (*number)(qreal)) const;
    /// Paints the pills and their titles with the flow's top left corner at the point.
    void paint(QPainter &painter, const QPointF &topLeft) const;

private:
    struct Chip {
        QString text;
        QColor fill;
        QColor title;
        QSizeF pill;
        QPointF at;
    };

    QFont m_font;
    std::vector<Chip> m_laidOut;
};

/// Points an item's `theme` at `next` and has the item measure its chips again now and whenever the theme
/// changes; whether it pointed elsewhere before.
template <typename Item> bool followChipTheme(QPointer<Theme> &theme, Theme *next, Item *item, void (Item::*measure)())
{
    if (next == theme)
        return false;
    if (theme)
        QObject::disconnect(theme, nullptr, item, nullptr);
    theme = next;
    if (next)
        QObject::connect(next, &Theme::changed, item, measure);
    (item->*measure)();
    return true;
}

} // namespace movara
