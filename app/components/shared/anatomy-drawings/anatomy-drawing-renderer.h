#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara::anatomy {

/// The document as the vector renderer reads it: it takes an eight-digit colour alpha first, so every
/// "fill:#rrggbbaa" becomes "fill:#rrggbb;fill-opacity:" with the alpha as a fraction.
QString documentForRenderer(const QString &document);

/// The document drawn whole into an image of the size, fitted and centred; images are kept by document
/// and size, since lists show many cards alike.
QImage renderAnatomyDocument(const QString &document, const QSize &size);

/// A close-up card: the rounded box in the colour with the document drawn on it, cut to the box; kept by
/// all four, since a preset list shows one per row.
QImage renderAnatomyCard(const QString &document, const QSize &size, const QColor &color, qreal radius);

/// A static muscle drawing in a view: the document given, fitted whole into the item, optionally on a
/// rounded box of its own (a close-up card: one item instead of a card holding a drawing).
class AnatomyDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY documentChanged)
    /// The box behind the drawing; transparent for none.
    Q_PROPERTY(QColor cardColor READ cardColor WRITE setCardColor NOTIFY cardChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY cardChanged)
public:
    explicit AnatomyDrawing(QQuickItem *parent = nullptr);

    QString document() const { return m_document; }
    void setDocument(const QString &document);
    QColor cardColor() const { return m_cardColor; }
    void setCardColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    void paint(QPainter *painter) override;

signals:
    void documentChanged();
    void cardChanged();

private:
    QString m_document;
    QColor m_cardColor = Qt::transparent;
    qreal m_radius = 0;
};

/// The close-up cards of a view without their muscle lists, all drawn by one item: a preset list shows such
/// a view in every row, and one item per card costs more than the cards. The cards stand in a row with gaps
/// of 8, and with `wrap` flow onto further lines 16 apart within the item's width. Given `cards`, it draws
/// the cards of a detail view with their muscle lists instead: a settings card shows one in every card, and
/// a list of a few muscles made of items costs the card more than all its texts.
class AnatomyCardStrip : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The coloured drawings of the cards, in their order.
    Q_PROPERTY(QStringList documents READ documents WRITE setDocuments NOTIFY layoutChanged)
    /// The cards with their muscles, as AnatomyDocuments::detailCards gives them; sets the documents. Under
    /// each card then stand a gap of 4 and its muscles, one line each: a dot of the muscle's colour and its
    /// name elided to the card; a line of cards is as high as its longest list.
    Q_PROPERTY(QVariantList cards READ cards WRITE setCards NOTIFY layoutChanged)
    /// With `cards`: the gap under each card stays, its muscles are left out.
    Q_PROPERTY(bool hideMuscleList READ hideMuscleList WRITE setHideMuscleList NOTIFY layoutChanged)
    Q_PROPERTY(QFont listFont READ listFont WRITE setListFont NOTIFY layoutChanged)
    Q_PROPERTY(QColor listColor READ listColor WRITE setListColor NOTIFY layoutChanged)
    /// Each muscle line as a reader reads it: maps with "text" and "box" (its rectangle in the item).
    Q_PROPERTY(QVariantList placedMuscles READ placedMuscles NOTIFY layoutChanged)
    /// Whether a screen reader reads, for a view that gives it the muscle lines as items only then.
    Q_PROPERTY(bool screenReaderActive READ isScreenReaderActive NOTIFY screenReaderActiveChanged)
    Q_PROPERTY(qreal cardWidth READ cardWidth WRITE setCardWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal cardHeight READ cardHeight WRITE setCardHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY layoutChanged)
    Q_PROPERTY(QColor cardColor READ cardColor WRITE setCardColor NOTIFY layoutChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY layoutChanged)
public:
    explicit AnatomyCardStrip(QQuickItem *parent = nullptr);

    QStringList documents() const { return m_documents; }
    void setDocuments(const QStringList &documents);
    qreal cardWidth() const { return m_cardSize.width(); }
    void setCardWidth(qreal width);
    qreal cardHeight() const { return m_cardSize.height(); }
    void setCardHeight(qreal height);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    QColor cardColor() const { return m_cardColor; }
    void setCardColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QVariantList cards() const { return m_cards; }
    void setCards(const QVariantList &cards);
    bool hideMuscleList() const { return m_hideMuscleList; }
    void setHideMuscleList(bool hide);
    QFont listFont() const { return m_listFont; }
    void setListFont(const QFont &font);
    QColor listColor() const { return m_listColor; }
    void setListColor(const QColor &color);
    QVariantList placedMuscles() const;
    bool isScreenReaderActive() const { return m_screenReaderActive; }

    /// The top left corner of the card at the index, in the item.
    QPointF cardPosition(int index) const;
    void paint(QPainter *painter) override;

signals:
    void layoutChanged();
    /// A press and release on the strip; the item takes them itself, since a handler object per strip costs
    /// as much as the strip.
    void tapped();
    void screenReaderActiveChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Muscle {
        QString text;
        QColor color;
        /// The line's top under its card's top, and its height: a text item's of the name.
        qreal top = 0;
        qreal height = 0;
    };
    void screenReaderStarted();
    int cardsPerLine() const;
    /// The height of the card at the index with the muscle lines shown under it.
    qreal columnHeight(int index) const;
    /// Places the muscle lines under their cards in the list's font.
    void placeMuscles();
    void relayout();

    QStringList m_documents;
    QVariantList m_cards;
    std::vector<std::vector<Muscle>> m_muscles;
    bool m_listed = false;
    bool m_hideMuscleList = false;
    QFont m_listFont;
    QColor m_listColor = Qt::black;
    bool m_screenReaderActive = false;
    /// The top of each line of cards, and the item's height after the last.
    std::vector<qreal> m_lineTops;
    QSizeF m_cardSize{40, 40};
    bool m_wrap = false;
    QColor m_cardColor = Qt::transparent;
    qreal m_radius = 0;
};

} // namespace movara::anatomy
