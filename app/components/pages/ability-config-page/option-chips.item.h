#pragma once

#include "components/pages/ability-config-page/option-chip-flow.h"
#include "components/shared/lists/shared-picture.item.h"
#include "components/shared/theme.singleton.h"

#include <QFont>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The chips of an exercise option row, flowed over the item's width as pills of a one-line title each,
/// and drawn as one picture that rows of the same chips share: a card shows several rows, each of a few
/// chips, and a chip of a box and a text item costs the opening more than its picture. A chip takes its
/// title's width and 8 beside it, its height and 4 above and below it, and 8 after and below its pill; a chip
/// that passes the width starts the next line, unless it is the first of its line.
class OptionChips : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    /// One map per chip: its "text", the name of its "fill" colour in the theme, and that colour's "opacity".
    Q_PROPERTY(QVariantList chips READ chips WRITE setChips NOTIFY chipsChanged)
    /// The theme the fills are named in; its title colours are the ones it gives for each fill.
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
public:
    using SharedPictureItem::SharedPictureItem;

    QVariantList chips() const { return m_chips; }
    void setChips(const QVariantList &chips);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    /// Where each chip's pill stands, as laid out in the current width.
    QList<QRectF> pills() const;

signals:
    void chipsChanged();
    void themeChanged();
    void fontChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    /// Reads the chips' texts, colours and sizes again.
    void measure();
    /// Flows the chips over the width and takes the flow's size as the implicit size.
    void place();

    QVariantList m_chips;
    QPointer<Theme> m_theme;
    QFont m_font;
    OptionChipFlow m_flow;
};

} // namespace movara
