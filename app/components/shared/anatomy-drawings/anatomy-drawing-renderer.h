#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara::anatomy {

/// The document as the vector renderer reads it: it takes an eight-digit colour alpha first, so every
/// "fill:#rrggbbaa" becomes "fill:#rrggbb;fill-opacity:" with the alpha as a fraction.
QString documentForRenderer(const QString &document);

/// The document drawn whole into an image of the size, fitted and centred; images are kept by document
/// and size, since lists show many cards alike.
QImage renderAnatomyDocument(const QString &document, const QSize &size);

/// A static muscle drawing in a view: the document given, fitted whole into the item.
class AnatomyDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY documentChanged)
public:
    explicit AnatomyDrawing(QQuickItem *parent = nullptr);

    QString document() const { return m_document; }
    void setDocument(const QString &document);
    void paint(QPainter *painter) override;

signals:
    void documentChanged();

private:
    QString m_document;
};

} // namespace movara::anatomy
