#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What a list's check box shows, centred in the item: an 18-pixel box with rounded corners, outlined while
/// unticked and filled with a tick while ticked, over a faint 28-pixel halo while pointed at or focused.
/// A table shows one in every row, all in a few looks, so they share their painted pictures instead of
/// making two rectangles and a symbol each.
class CheckBoxFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY lookPropertyChanged)
    Q_PROPERTY(bool halo READ hasHalo WRITE setHalo NOTIFY lookPropertyChanged)
    /// The ticked box's fill.
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY lookPropertyChanged)
    /// The unticked box's outline.
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY lookPropertyChanged)
    /// The halo's colour; it is drawn at a quarter of it.
    Q_PROPERTY(QColor haloColor READ haloColor WRITE setHaloColor NOTIFY lookPropertyChanged)
public:
    explicit CheckBoxFace(QQuickItem *parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool hasHalo() const { return m_halo; }
    void setHalo(bool halo);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor outlineColor() const { return m_outline; }
    void setOutlineColor(const QColor &color);
    QColor tickColor() const { return m_tick; }
    void setTickColor(const QColor &color);
    QColor haloColor() const { return m_haloColor; }
    void setHaloColor(const QColor &color);

    /// The box in one of its looks, centred in `size`, without a halo; and what tells that look apart.
    static void paintBox(QPainter &painter, const QSizeF &size, bool checked, const QColor &fill, const QColor &outline,
                         const QColor &tick);
    static QString boxKey(bool checked, const QColor &fill, const QColor &outline, const QColor &tick);
    /// The halo's diameter.
    static constexpr qreal kHaloSize = 28;

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    bool m_checked = false;
    bool m_halo = false;
    QColor m_fill = Qt::black;
    QColor m_outline = Qt::gray;
    QColor m_tick = Qt::white;
    QColor m_haloColor = Qt::gray;
};

} // namespace movara
