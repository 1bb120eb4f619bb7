#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A title with a subtitle under it, both wrapped to the item's width and painted as one item, as tall as
/// the two wrapped texts and the space between them. A card heading is read once and never changes while
/// the card is open; two text items with their own layouts and bindings cost more than the picture. The
/// texts are wrapped as a wrapping text item wraps them: at word boundaries, inside a word only when it does
/// not fit a line. An empty subtitle takes no room.
class PaintedHeading : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY styleChanged)
    Q_PROPERTY(QFont subtitleFont READ subtitleFont WRITE setSubtitleFont NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    /// The room between the title and the subtitle.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY styleChanged)
public:
    explicit PaintedHeading(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle);
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont &font);
    QFont subtitleFont() const { return m_subtitleFont; }
    void setSubtitleFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    void paint(QPainter *painter) override;

signals:
    void titleChanged();
    void subtitleChanged();
    void styleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// Wraps both texts to the width and takes their height; skipped until the item is complete, so
    /// that the first layout sees every property the item was made with.
    void relayout();

    QString m_title;
    QString m_subtitle;
    QFont m_titleFont;
    QFont m_subtitleFont;
    QColor m_color = Qt::black;
    qreal m_spacing = 0;
    /// Where the subtitle starts, from the item's top.
    qreal m_subtitleY = 0;
    QTextLayout m_titleLayout;
    QTextLayout m_subtitleLayout;
};

} // namespace movara
