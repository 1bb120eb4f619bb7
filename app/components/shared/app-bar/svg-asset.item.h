#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The vector image of the assets at `path` (as "assets/icons/scale.svg"), `pixels` wide and high, filled with
/// `color` wherever it draws when the colour is not transparent; a null image for a path the assets lack.
QImage tintedAssetImage(const QString &path, int pixels, const QColor &color);

/// A vector image of the assets drawn at size by size, tinted when a colour is given. Painted on the processor,
/// so that it shows with every scene graph back end: a shader effect draws nothing on the software one.
class SvgAsset : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged REQUIRED)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit SvgAsset(QQuickItem *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void pathChanged();
    void sizeChanged();
    void colorChanged();

private:
    void redraw();

    QString m_path;
    qreal m_size = 24;
    QColor m_color = Qt::transparent;
    /// Drawn once per path, colour and pixel size, not on every repaint of the scene.
    QImage m_drawn;
};

} // namespace movara
