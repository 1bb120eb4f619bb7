#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>

namespace movara {

/// A slider's track, its fill up to the handle and the round handle as the style draws them within its
/// padding, as one shared picture: the look of a volume slider not yet made.
class VolumeTrackPicture : public movara::SharedPictureItem {
    Q_OBJECT
public:
    /// The style's padding around the track and handle, the track's thickness and the handle's size.
    static constexpr qreal kPadding = 6;
    static constexpr qreal kTrackThickness = 4;
    static constexpr qreal kHandleSize = 13;

    explicit VolumeTrackPicture(QQuickItem *parent = nullptr);

    /// Where the handle stands, 0 at the start of the track and 1 at its end.
    void setPosition(qreal position);
    /// The fill and handle colour, and the colour of the rest of the track.
    void setColors(const QColor &fill, const QColor &track);
    /// Whether the handle is drawn as the software scene draws a round rectangle, on whole pixels with
    /// corners of a whole radius, rather than as a circle where it stands, as a scene on the graphics card
    /// draws it.
    void setSnapsHandle(bool snaps);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    qreal m_position = 0;
    bool m_snapsHandle = true;
    QColor m_fill;
    QColor m_track;
};

} // namespace movara
