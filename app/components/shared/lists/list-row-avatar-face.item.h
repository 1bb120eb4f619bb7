#pragma once

#include "components/shared/lists/round-badge.item.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

class SymbolFace;
class Theme;

/// A person's picture in a row's leading disc (every row of a members table), and until it is there (and
/// offline, where it never comes) the person's symbol; a blank disc (a placeholder row) shows neither. The
/// disc is the leading map's tone ("color", faint behind a symbol "icon") or the theme's neutral one. A
/// table shows one in every row: the face sets its picture's address, size and mask itself rather than
/// binding them, and makes the symbol only while it stands in, as most pictures come from the cache at once.
class ListRowAvatarFace : public movara::RoundBadge {
    Q_OBJECT
    QML_ELEMENT
    /// The row's leading map; its "avatar" is the picture's address.
    Q_PROPERTY(QVariant leading READ leading WRITE setLeading NOTIFY leadingChanged)
    Q_PROPERTY(bool blank READ isBlank WRITE setBlank NOTIFY blankChanged)
    /// The map's colour, or the neutral disc's without one.
    Q_PROPERTY(QColor tone READ tone NOTIFY toneChanged)
public:
    explicit ListRowAvatarFace(QQuickItem *parent = nullptr);

    QVariant leading() const { return m_leading; }
    void setLeading(const QVariant &leading);
    bool isBlank() const { return m_blank; }
    void setBlank(bool blank);
    QColor tone() const { return m_tone; }

signals:
    void leadingChanged();
    void blankChanged();
    void toneChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    void pictureStatusChanged();
    /// The disc's colour and the symbol's, from the leading map and the theme.
    void updateLook();

private:
    void updatePicture();
    /// The picture is asked for at the disc's size.
    void updatePictureSize(QQuickItem *picture) const;
    /// The picture is seen through the disc where the renderer draws effects; the software renderer clips
    /// it to the disc's square.
    void updateMask();
    void updateFallback();
    /// Keeps the picture that is there for the rows made next, in this window or another.
    void keepShownPicture();
    void placeFallback();

    QVariant m_leading;
    bool m_blank = false;
    QColor m_tone;
    QPointer<Theme> m_theme;
    QPointer<QQuickItem> m_picture;
    /// Made while it stands in.
    QPointer<SymbolFace> m_fallback;
};

} // namespace movara
