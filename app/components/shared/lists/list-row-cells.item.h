#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

class CheckBoxButton;
class ListRowAvatarFace;
class ListRowBadge;
class ListCellStrip;
class ListRowComponents;
class ListRowPart;
class SymbolButton;
class Theme;

/// One row of a kit list: its optional leading picture, its cells, its check box and the button of its
/// actions menu, a placeholder row while the list loads, or the load-more entry at its end; a tap on it
/// goes to the list's `tapRow`. Both list views make it as their delegate. A table shows many rows at once,
/// and a row written in QML paid for an item and tens of bindings of its own before it drew a text: this one
/// takes the theme's look itself, places its few parts itself, and makes each part that only some rows show
/// (the leading badge or picture, the load-more entry, the drag source) from the components that all rows
/// share (see ListRowComponents), only once the row shows it. Its check box and its menu's button, which most rows show,
/// it makes itself: painted items whose looks it sets once rather than binds, and whose accessible roles and names
/// it sets where a screen reader is active or once one starts. `list` is the view
/// model, which knows the columns (`columns`), the actions (`actionLabels`), whether rows have check boxes
/// (`showRowCheckboxes`, where it says), whether rows hand out drag data (`canDrag`) and the selection
/// (`toggleItemSelection`).
class ListRowCells : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged REQUIRED)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged REQUIRED)
    Q_PROPERTY(QVariant cells READ cells WRITE setCells NOTIFY cellsChanged REQUIRED)
    /// A picture address fills a 100-pixel leading column; a map gives a round picture ("avatar") or a round
    /// badge with a symbol ("icon" and "color"), or a framed 16:9 picture ("picture") with the symbol
    /// ("icon") standing in while it loads and when it fails.
    Q_PROPERTY(QVariant leading READ leading WRITE setLeading NOTIFY leadingChanged REQUIRED)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged REQUIRED)
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder WRITE setPlaceholder NOTIFY isPlaceholderChanged REQUIRED)
    Q_PROPERTY(bool isLoadMore READ isLoadMore WRITE setLoadMore NOTIFY isLoadMoreChanged REQUIRED)
    Q_PROPERTY(bool showCheckbox READ showCheckbox WRITE setShowCheckbox NOTIFY showCheckboxChanged)
    /// Draws the cells that are maps with "custom"; see ListCell.
    Q_PROPERTY(QQmlComponent *customCell READ customCell WRITE setCustomCell NOTIFY customCellChanged)
    /// The room the row keeps free at its left and right.
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)
    /// The least height the row asks for; its parts ask for 50 pixels, 54 with a round or framed picture.
    Q_PROPERTY(qreal minimumHeight READ minimumHeight WRITE setMinimumHeight NOTIFY minimumHeightChanged)
    /// What the leading part is given to stand in, and whether the menu's button shows.
    Q_PROPERTY(qreal leadingWidth READ leadingWidth NOTIFY leadingChanged)
    Q_PROPERTY(qreal leadingHeight READ leadingHeight NOTIFY leadingChanged)
    Q_PROPERTY(bool menuShown READ isMenuShown NOTIFY menuShownChanged)
public:
    explicit ListRowCells(QQuickItem *parent = nullptr);

    QObject *list() const { return m_list; }
    void setList(QObject *list);
    int index() const { return m_index; }
    void setIndex(int index);
    QString itemId() const { return m_itemId; }
    void setItemId(const QString &id);
    QVariant cells() const { return m_cells; }
    void setCells(const QVariant &cells);
    QVariant leading() const { return m_leading; }
    void setLeading(const QVariant &leading);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isPlaceholder() const { return m_placeholder; }
    void setPlaceholder(bool placeholder);
    bool isLoadMore() const { return m_loadMore; }
    void setLoadMore(bool loadMore);
    bool showCheckbox() const { return m_showCheckbox; }
    void setShowCheckbox(bool show);
    QQmlComponent *customCell() const { return m_customCell; }
    void setCustomCell(QQmlComponent *component);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);
    qreal minimumHeight() const { return m_minimumHeight; }
    void setMinimumHeight(qreal height);
    qreal leadingWidth() const;
    qreal leadingHeight() const;
    bool isMenuShown() const;

    /// How the row shows its leading value.
    enum class Leading { None, Picture, Framed, Avatar, AvatarSymbol, Badge };
    static Leading leadingKind(const QVariant &leading);

signals:
    void listChanged();
    void indexChanged();
    void itemIdChanged();
    void cellsChanged();
    void leadingChanged();
    void selectedChanged();
    void isPlaceholderChanged();
    void isLoadMoreChanged();
    void showCheckboxChanged();
    void customCellChanged();
    void insetChanged();
    void minimumHeightChanged();
    void menuShownChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private slots:
    /// The list's columns, actions or check boxes changed.
    void listStateChanged();
    /// The theme changed its look.
    void lookChanged();
    void checkboxClicked();
    void openMenu();
    void partMade();
    void handleTap();

private:
    QQmlComponent *component(const char *name) const;
    /// Makes or drops the parts as the row's values now say.
    void updateParts();
    void updateLeading();
    void updateAvatar();
    void updatePicture();
    void updateBadge();
    /// The leading item the row makes itself, if it shows one.
    QQuickItem *ownLeading() const;
    void updateCheckbox();
    void updateMenu();
    /// Gives the check box and the menu's button the theme's look.
    void styleButtons();
    /// Gives the check box and the menu's button their accessible roles, names and states where a screen
    /// reader is active, or once one starts.
    void makeAccessibles();
    /// Calls the slot of this row when a screen reader presses the item whose attached object this is.
    void connectPressAction(QObject *accessible, const char *slot);
    /// Gives the strip its values, and the parts their states.
    void handOutCells();
    bool isCheckboxShown() const;
    bool isTappable() const;
    /// Says the row's height and places its parts before the next frame, or at once outside a window.
    void relayout();
    void place();
    void makeTapHandler();
    /// Calls a method of the list by name, whether C++ or a function of a QML object.
    void callList(const char *method, const QVariantList &arguments);

    QPointer<QObject> m_list;
    int m_index = -1;
    QString m_itemId;
    QVariant m_cells;
    QVariant m_leading;
    Leading m_leadingKind = Leading::None;
    bool m_selected = false;
    bool m_placeholder = false;
    bool m_loadMore = false;
    bool m_showCheckbox = true;
    QPointer<QQmlComponent> m_customCell;
    qreal m_inset = 0;
    qreal m_minimumHeight = 0;

    /// Read from the list when it is set, and again when it says they changed.
    bool m_listHasCheckboxes = true;
    bool m_listHasActions = false;
    bool m_listCanDrag = false;
    QList<QMetaObject::Connection> m_listConnections;

    QPointer<Theme> m_theme;
    QPointer<ListRowComponents> m_components;
    ListCellStrip *m_strip = nullptr;
    ListRowPart *m_leadingPart = nullptr;
    /// A person's picture, the leading part of every row of a members table, is made by the row itself.
    QPointer<ListRowAvatarFace> m_avatar;
    /// So is a picture address's picture, the leading part of every row of a content library.
    QPointer<QQuickItem> m_picture;
    /// So is a round badge with its symbol, the leading part of every row of a lecture table; the strip draws it.
    QPointer<ListRowBadge> m_badge;
    QPointer<CheckBoxButton> m_checkbox;
    QPointer<SymbolButton> m_menuButton;
    /// Their `Accessible` attached objects, made while a screen reader is active.
    QPointer<QObject> m_checkboxAccessible;
    QPointer<QObject> m_menuAccessible;
    bool m_waitsForScreenReader = false;
    ListRowPart *m_extraPart = nullptr;
    bool m_menuWasShown = false;

    QPointer<QObject> m_tapHandler;
};

} // namespace movara
