#pragma once

#include "components/shared/anatomy-drawings/muscle-group-colors.h"
#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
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
/// a list of a few muscles made of items costs the card more than all its texts. Given the four muscle lists
/// instead, it shows the cards AnatomyDocuments::detailCards makes of them, made once for all the strips of
/// that figure. The whole strip is one picture that strips of the same look share, since a page shows many
/// cards of one figure.
class AnatomyCardStrip : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    /// The coloured drawings of the cards, in their order.
    Q_PROPERTY(QStringList documents READ documents WRITE setDocuments NOTIFY layoutChanged)
    /// The cards with their muscles, as AnatomyDocuments::detailCards gives them; sets the documents. Under
    /// each card then stand a gap of 4 and its muscles, one line each: a dot of the muscle's colour and its
    /// name elided to the card; a line of cards is as high as its longest list.
    Q_PROPERTY(QVariantList cards READ cards WRITE setCards NOTIFY layoutChanged)
    /// The figure's lists, with the drawings' `female` and `dark`: the cards of the strip, as `cards` of
    /// AnatomyDocuments::detailCards of them, once any of them is set.
    Q_PROPERTY(QStringList primaryMuscleGroups READ primaryMuscleGroups WRITE setPrimaryMuscleGroups NOTIFY layoutChanged)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups WRITE setSecondaryMuscleGroups NOTIFY layoutChanged)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups
                   WRITE setPrimaryStretchedMuscleGroups NOTIFY layoutChanged)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups
                   WRITE setSecondaryStretchedMuscleGroups NOTIFY layoutChanged)
    Q_PROPERTY(bool female READ female WRITE setFemale NOTIFY layoutChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY layoutChanged)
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

    QStringList documents() const;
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
    QVariantList cards() const;
    void setCards(const QVariantList &cards);
    QStringList primaryMuscleGroups() const { return m_lists.primary; }
    void setPrimaryMuscleGroups(const QStringList &names);
    QStringList secondaryMuscleGroups() const { return m_lists.secondary; }
    void setSecondaryMuscleGroups(const QStringList &names);
    QStringList primaryStretchedMuscleGroups() const { return m_lists.primaryStretched; }
    void setPrimaryStretchedMuscleGroups(const QStringList &names);
    QStringList secondaryStretchedMuscleGroups() const { return m_lists.secondaryStretched; }
    void setSecondaryStretchedMuscleGroups(const QStringList &names);
    bool female() const { return m_female; }
    void setFemale(bool female);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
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

    /// What a strip shows of its cards: their drawings and muscles, shared by the strips of one figure.
    struct Figure;

signals:
    void layoutChanged();
    /// A press and release on the strip; the item takes them itself, since a handler object per strip costs
    /// as much as the strip.
    void tapped();
    void screenReaderActiveChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// A muscle line's top under its card's top, and its height: a text item's of the name.
    struct Placed {
        qreal top = 0;
        qreal height = 0;
    };
    /// Sets one of the figure's inputs; the figure is found again once they are all set.
    template <typename T> void setFigureInput(T &member, const T &value);
    void showFigure(std::shared_ptr<const Figure> figure);
    void screenReaderStarted();
    int cardsPerLine() const;
    int cardCount() const;
    /// The height of the card at the index with the muscle lines shown under it.
    qreal columnHeight(int index) const;
    /// Places the muscle lines under their cards in the list's font.
    void placeMuscles();
    void relayout();

    std::shared_ptr<const Figure> m_figure;
    /// The figure's inputs, read once any of them is set.
    MuscleGroupLists m_lists;
    bool m_female = false;
    bool m_dark = false;
    bool m_figureFromLists = false;
    bool m_screenReaderWatched = false;
    /// Each card's muscle lines, as placed in the list's font.
    std::vector<std::vector<Placed>> m_placed;
    bool m_hideMuscleList = false;
    QFont m_listFont;
    /// What tells the list's font apart in the look key, written once per font.
    QString m_listFontKey;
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
