#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The stand-in of a missing picture in a rounded card, drawn as one picture: the card's fill, the
/// placeholder picture cropped to fill it under a shade, and the caption scaled to the card's size (left
/// out where it does not fit), as a media item without a source draws it inside its card. A list of
/// exercises shows it in every card without a preset's picture, all alike.
class PicturePlaceholderFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookPropertyChanged)
    /// The picture and shade are cut to the rounded corners; else to the card's rectangle, as the software
    /// renderer clips.
    Q_PROPERTY(bool roundClip READ roundClip WRITE setRoundClip NOTIFY lookPropertyChanged)
    /// A local or resource picture; none leaves the shaded fill.
    Q_PROPERTY(QUrl placeholder READ placeholder WRITE setPlaceholder NOTIFY lookPropertyChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY lookPropertyChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY lookPropertyChanged)
public:
    explicit PicturePlaceholderFace(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool roundClip() const { return m_roundClip; }
    void setRoundClip(bool round);
    QUrl placeholder() const { return m_placeholder; }
    void setPlaceholder(const QUrl &url);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    void paintCaption(QPainter &painter, const QSizeF &size) const;

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    bool m_roundClip = false;
    QUrl m_placeholder;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::white;
};

} // namespace movara
