#pragma once

#include "components/shared/lists/list-texts.node.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class ListCellChip;
class ListCellText;
class SharedPictureItem;

/// The cells of one list row side by side, one per column, each as wide as its column's share of the
/// strip. A table makes many rows at once, and a row's cells are all it varies in: a repeater with its
/// delegate model for every row costs more than the cells themselves, and rebuilds them whenever the list
/// hands out its columns anew. The strip makes a cell for each column once, places them itself, only hands
/// a new value to a cell whose value changed, and makes the cells again only when the number of columns
/// changes. Most cells are a plain text: those are made from `plainCell`, a single text; a text with a second
/// line under it from `subtitledCell`, two texts; and only the cells whose value is a map with more (pills,
/// wrapped lines, the owner's view) from `cell`. The column entries are the list's column states ("visible",
/// "share").
class ListCellStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    /// One value per column, given to the cell as its `cell`; a missing one is an empty text.
    Q_PROPERTY(QVariantList cells READ cells WRITE setCells NOTIFY cellsChanged)
    /// Every cell shows an empty text (a placeholder row) in the cells the strip has, or, when it makes
    /// them, in cells of the kinds its values ask for, so that the row's own values later fill the same cells.
    /// A cell with a `blank` property of its own is told to hide instead and keeps its value: its parts stay
    /// made for the row's next value rather than being destroyed for an empty text and made again.
    Q_PROPERTY(bool blank READ isBlank WRITE setBlank NOTIFY blankChanged)
    /// What draws a cell whose value is a map; it has a required `cell` property.
    Q_PROPERTY(QQmlComponent *cell READ cell WRITE setCell NOTIFY cellChanged)
    /// What draws a cell whose value is a plain text, or a map of a text alone ("text", "emphasised"); it
    /// is given the text as its `cell`, and an `emphasised` property of its own is told the map's emphasis.
    /// Without it `cell` draws those too.
    Q_PROPERTY(QQmlComponent *plainCell READ plainCell WRITE setPlainCell NOTIFY plainCellChanged)
    /// What draws a cell whose value is a map of a text and its second line alone ("text", "subtitle",
    /// "emphasised"); it is given the text as its `cell`, and its `subtitle` and `emphasised` properties.
    /// Without it `cell` draws those.
    Q_PROPERTY(QQmlComponent *subtitledCell READ subtitledCell WRITE setSubtitledCell NOTIFY subtitledCellChanged)
    /// The owner's view of a cell whose value is a map with "custom"; it is given the map as its `cellData`,
    /// stands as wide as its column and as high as it wants to be, centred on the row, and is hidden while
    /// the strip is blank. Without it `cell` draws those. Where the strip draws texts itself, a map with
    /// "custom" that also says how it reads as texts ("painted": a text, or a text and its second line, as
    /// `plainCell` and `subtitledCell` take them, with the room between the lines as "gap" and, as
    /// "subtitleOpacity", the second line in the text colour at that opacity) is drawn by the strip as that.
    Q_PROPERTY(QQmlComponent *customCell READ customCell WRITE setCustomCell NOTIFY customCellChanged)
    /// Draws the cells that `plainCell` and `subtitledCell` would draw themselves, and with `drawsPills` the
    /// cells with pills that `cell` would draw (but no wrapped lines), where the renderer paints with a QPainter
    /// (the software renderer): all their texts in one node, in `font` (`emphasisedFont` for a map's
    /// emphasised text) and `textColor`, a second line in `subtitleFont` and `subtitleColor`, each text an
    /// item without a picture of its own that says what it shows (see ListCellText). A row shows several such
    /// cells, and an item and a node for each text cost a table more than its texts. Elsewhere the
    /// components draw them.
    Q_PROPERTY(bool paintsTexts READ paintsTexts WRITE setPaintsTexts NOTIFY paintsTextsChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QFont emphasisedFont READ emphasisedFont WRITE setEmphasisedFont NOTIFY emphasisedFontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QFont subtitleFont READ subtitleFont WRITE setSubtitleFont NOTIFY subtitleFontChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleColorChanged)
    /// Frames the pills of the cells the strip draws itself, each a ListCellChip given the chip's map, whose
    /// label it draws in the chip's `labelFont` and `labelColor`. The frames stand under the strip's texts; a
    /// pill is its label's natural size with 6 pixels at the sides and 2 above and below.
    Q_PROPERTY(bool drawsPills READ drawsPills WRITE setDrawsPills NOTIFY drawsPillsChanged)
    /// The room between two pills, and between a text and the pills on its line after it.
    Q_PROPERTY(qreal pillSpacing READ pillSpacing WRITE setPillSpacing NOTIFY pillSpacingChanged)
    Q_PROPERTY(qreal pillsGap READ pillsGap WRITE setPillsGap NOTIFY pillsGapChanged)
public:
    explicit ListCellStrip(QQuickItem *parent = nullptr);
    ~ListCellStrip() override;

    QVariantList columns() const { return m_columns; }
    void setColumns(const QVariantList &columns);
    QVariantList cells() const { return m_cells; }
    void setCells(const QVariantList &cells);
    bool isBlank() const { return m_blank; }
    void setBlank(bool blank);
    QQmlComponent *cell() const { return m_component; }
    void setCell(QQmlComponent *component);
    QQmlComponent *plainCell() const { return m_plainComponent; }
    void setPlainCell(QQmlComponent *component);
    QQmlComponent *subtitledCell() const { return m_subtitledComponent; }
    void setSubtitledCell(QQmlComponent *component);
    QQmlComponent *customCell() const { return m_customComponent; }
    void setCustomCell(QQmlComponent *component);
    bool paintsTexts() const { return m_paintsTexts; }
    void setPaintsTexts(bool paints);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QFont emphasisedFont() const { return m_emphasisedFont; }
    void setEmphasisedFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont subtitleFont() const { return m_subtitleFont; }
    void setSubtitleFont(const QFont &font);
    QColor subtitleColor() const { return m_subtitleColor; }
    void setSubtitleColor(const QColor &color);
    bool drawsPills() const { return m_drawsPills; }
    void setDrawsPills(bool draws);
    qreal pillSpacing() const { return m_pillSpacing; }
    void setPillSpacing(qreal spacing);
    qreal pillsGap() const { return m_pillsGap; }
    void setPillsGap(qreal gap);

    /// The part of the strip, in its own coordinates, that its drawing claims besides its texts; empty by
    /// default. A row gives its whole width and height: the software renderer keeps one region of what it
    /// draws, split into bands wherever the parts' edges fall, and a row claimed whole adds one rectangle
    /// that its other parts fall inside, where each part at its own height would add bands of its own and
    /// make every later part's bookkeeping dearer.
    void setClaimedArea(const QRectF &area);
    QRectF claimedArea() const { return m_claimedArea; }

    /// Draws this picture of the strip's row in the strip's own node, under its texts, wherever the strip
    /// draws its texts itself; the picture stays an item of its own, at its place and taking the pointer.
    /// A row shows its check box and its menu's button in every row, and the renderer weighs each node of a
    /// row it paints. The picture must stand clear of the texts; it is let go when the strip goes.
    void drawPicture(SharedPictureItem *picture);

    /// The cell items in column order, for tests and for the row's own use.
    Q_INVOKABLE QQuickItem *cellAt(int column) const;

    /// Whether `plainCell` draws a cell of this value: nothing, a text, a number, or a map whose only
    /// drawn part is its text.
    static bool isPlainCellValue(const QVariant &value);
    /// Whether `subtitledCell` draws a cell of this value: a map whose only drawn parts are its text and a
    /// second line.
    static bool isSubtitledCellValue(const QVariant &value);

signals:
    void columnsChanged();
    void cellsChanged();
    void blankChanged();
    void cellChanged();
    void plainCellChanged();
    void subtitledCellChanged();
    void customCellChanged();
    void paintsTextsChanged();
    void fontChanged();
    void emphasisedFontChanged();
    void textColorChanged();
    void subtitleFontChanged();
    void subtitleColorChanged();
    void drawsPillsChanged();
    void pillSpacingChanged();
    void pillsGapChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private slots:
    /// A pill's frame changed the font or the shade of its label.
    void pillLooksChanged();

private:
    /// How the strip draws a cell itself: not at all, as one text, as a text with a second line, or as a
    /// text (and its second line) with pills after or under it.
    enum class Painted { No, Text, Subtitled, Pills };

    struct Pill {
        QPointer<ListCellChip> frame;
        QPointer<ListCellText> label;
        QVariant chip;
    };

    struct Cell {
        QPointer<QQuickItem> item;
        /// What made it, and the value it was last given.
        QQmlComponent *madeBy = nullptr;
        QVariant shown;
        bool emphasised = false;
        QString subtitle;
        /// It has a `blank` property of its own, and whether it was told to hide.
        bool hidesWhenBlank = false;
        bool hidden = false;
        /// How the strip draws it itself (its item a ListCellText made by no component), the second line
        /// under its text, a ListCellText of its own, where it has one, and its pills, after its text or under.
        Painted painted = Painted::No;
        QPointer<ListCellText> subtitleText;
        /// The room between a drawn text and its second line, and the second line's opacity.
        qreal subtitleGap = 0;
        qreal subtitleOpacity = 1;
        std::vector<Pill> pills;
        bool pillsInline = false;
    };

    struct Place {
        bool shown = false;
        QRectF rect;
    };

    /// Where a column's cell goes in the strip as it is now.
    Place placeOf(int column) const;
    QVariant valueAt(int column) const;
    /// The value as the strip draws it itself: an owner's view's "painted" form where it has one.
    QVariant paintedValueAt(int column) const;
    QVariant shownAt(int column) const;
    bool emphasisedAt(int column) const;
    QString subtitleAt(int column) const;
    /// Whether the cell of this component is given a map's text alone, with its emphasis.
    bool takesText(const QQmlComponent *component) const;
    QQmlComponent *componentFor(int column) const;
    /// Whether the strip draws the cell of this column itself, and whether it draws any.
    Painted paintedAt(int column) const;
    bool drawsTexts() const;
    Cell makePainted(int column, Painted kind) const;
    /// Places a drawn cell: a text over the column's height, or a text and its second line as one block
    /// centred on it, each line as high as a text item of its own would be.
    void placePainted(const Cell &cell, const Place &at) const;
    /// Places a cell's text (and its second line) with its pills after it or under it, as the rich cell does.
    void placePills(const Cell &cell, const Place &at) const;
    /// Makes the second line under a drawn text.
    ListCellText *makeSubtitle(ListCellText *text) const;
    /// Gives a drawn cell's pills their chips, making or dropping frames to match their number.
    void handOutPills(Cell &cell, const QVariantList &chips) const;
    Pill makePill(const QVariant &chip) const;
    /// Gives a drawn cell its text, its font and its colour as the value and the strip say.
    void handOutText(Cell &cell, int column) const;
    void handOutTexts();
    /// The drawn texts changed: laid out before the next frame and drawn in it.
    void textsChanged();
    /// The pictures of the pills' frames that the strip draws, where they stand in it.
    std::vector<ListTextsNode::Picture> pillPictures() const;
    /// Hands the drawing of the row's pictures to the strip where it draws its texts, and back elsewhere.
    void takePictures();
    Cell make(int column) const;
    /// Sets one of the cell components, making the cells again; whether it changed.
    bool setComponent(QPointer<QQmlComponent> &member, QQmlComponent *component);
    /// Destroys what a cell made.
    void drop(Cell &cell);
    void rebuild();
    void handOutValues();
    void handOutValue(Cell &cell, int column);
    void place();
    /// Places the cells before the next frame, or at once outside a window.
    void placeSoon();

    QVariantList m_columns;
    QVariantList m_cells;
    bool m_blank = false;
    QPointer<QQmlComponent> m_component;
    QPointer<QQmlComponent> m_plainComponent;
    QPointer<QQmlComponent> m_subtitledComponent;
    QPointer<QQmlComponent> m_customComponent;
    std::vector<Cell> m_items;
    bool m_paintsTexts = false;
    QFont m_font;
    QFont m_emphasisedFont;
    QColor m_textColor;
    QFont m_subtitleFont;
    QColor m_subtitleColor;
    bool m_drawsPills = false;
    qreal m_pillSpacing = 0;
    qreal m_pillsGap = 0;
    bool m_textsChanged = true;
    QRectF m_claimedArea;
    std::vector<QPointer<SharedPictureItem>> m_pictures;
};

} // namespace movara
