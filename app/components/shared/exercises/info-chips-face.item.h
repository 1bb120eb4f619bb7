#pragma once

#include "components/shared/exercises/exercise-info.h"
#include "components/shared/lists/shared-picture.item.h"
#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// An exercise's info chips drawn as one picture, wrapped as ExerciseInfoWrap wraps its entries: outlined
/// chips, plain texts and separating dots. A list of exercises shows a chip row in every card, each chip
/// of a wrap a dozen items, and most rows show the same few; a tap on a tappable chip is taken as the
/// chip's own (`chipTapped`), as the wrap's chips take it.
class InfoChipsFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    /// The entries, as `ExerciseViews.infoItems()` gives them.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY lookPropertyChanged)
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY lookPropertyChanged)
    /// The entries' texts in order (a dot has none), for what reads the row rather than looks at it.
    Q_PROPERTY(QStringList texts READ texts NOTIFY itemsChanged)
public:
    explicit InfoChipsFace(QQuickItem *parent = nullptr);

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    QStringList texts() const;

    /// The entries are placed in the item's width: left to right, wrapping before an entry that would pass
    /// the right edge, each line as high as its highest entry.
    Q_INVOKABLE int entryCount() const { return int(m_placed.size()); }
    /// Where the entry stands in the item; empty past the last.
    Q_INVOKABLE QRectF entryRect(int index) const
    {
        return index >= 0 && index < entryCount() ? m_placed[size_t(index)].rect : QRectF();
    }

signals:
    void itemsChanged();
    void lookPropertyChanged();
    void chipTapped(int index);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    /// Only as wide as the entries: a card gives the chips its whole width and most rows fill a small part.
    QSizeF pictureSize() const override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    /// One entry where the wrap places it.
    struct Placed {
        InfoChip chip;
        QRectF rect;
    };

    /// Measures the entries, then places them.
    void remeasure();
    void relayout();
    int tappableAt(const QPointF &point) const;

    QVariantList m_items;
    std::vector<InfoChip> m_chips;
    /// Each entry's size, measured once for its entries and theme (fonts are costly to measure).
    std::vector<QSizeF> m_sizes;
    qreal m_spacing = 8;
    QPointer<Theme> m_theme;
    QMetaObject::Connection m_themeConnection;
    std::vector<Placed> m_placed;
    int m_pressed = -1;
};

} // namespace movara
