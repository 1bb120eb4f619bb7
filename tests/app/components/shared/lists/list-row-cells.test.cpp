#include "components/shared/lists/list-cell-strip.item.h"
#include "components/shared/lists/list-row-cells.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

using Leading = ListRowCells::Leading;

struct KindCase {
    const char *name;
    QVariant leading;
    Leading kind;
};

class LeadingKinds : public testing::TestWithParam<KindCase> {};

TEST_P(LeadingKinds, FollowWhatTheValueHolds)
{
    EXPECT_EQ(ListRowCells::leadingKind(GetParam().leading), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    , LeadingKinds,
    testing::Values(KindCase{"Nothing", QVariant(), Leading::None}, KindCase{"EmptyAddress", QString(), Leading::None},
                    KindCase{"Address", QStringLiteral("file:///a.png"), Leading::Picture},
                    KindCase{"Framed", QVariantMap{{"picture", "file:///a.png"}, {"icon", "star"}}, Leading::Framed},
                    // An empty picture address is no frame: the map is a person's picture.
                    KindCase{"EmptyFrame", QVariantMap{{"picture", ""}, {"avatar", "file:///a.png"}}, Leading::Avatar},
                    KindCase{"Avatar", QVariantMap{{"avatar", "file:///a.png"}}, Leading::Avatar},
                    KindCase{"AvatarWithSymbol", QVariantMap{{"avatar", "file:///a.png"}, {"icon", "star"}},
                             Leading::AvatarSymbol},
                    KindCase{"EmptySymbol", QVariantMap{{"avatar", "file:///a.png"}, {"icon", ""}}, Leading::Avatar},
                    KindCase{"Badge", QVariantMap{{"icon", "star"}, {"color", "#2a7"}}, Leading::Badge},
                    KindCase{"EmptyMap", QVariantMap(), Leading::Badge}),
    [](const testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

/// A row kept 8 pixels in from both sides, of one cell, in a list with actions and check boxes.
constexpr const char *kInsetRowScene = R"(
import QtQuick
import Movara.Shared
ListRowCells {
    width: 600
    inset: 8
    minimumHeight: 50
    list: QtObject {
        property var columns: [{visible: true, share: 1}]
        property var actionLabels: ["Edit"]
        property bool showRowCheckboxes: true
    }
    index: 0
    itemId: "a"
    cells: ["Anna"]
    selected: true
    isPlaceholder: false
    isLoadMore: false
}
)";

struct PlaceCase {
    const char *name;
    QVariant leading;
    const char *partName;
    QRectF part;
    qreal stripLeft;
    qreal height;
};

class RowPlaces : public testing::TestWithParam<PlaceCase> {};

/// A row of the inset scene with that leading part, made in an engine set up as the App's; null, with the
/// component's errors reported, when it cannot be made.
std::unique_ptr<QQuickItem> makeInsetRow(QQmlEngine &engine, const char *sceneName, const QVariant &leading)
{
    registerQmlTypes();
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kInsetRowScene, QUrl(QStringLiteral("qrc:/%1.qml").arg(QLatin1String(sceneName))));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{"leading", leading}}));
    if (!made)
        ADD_FAILURE() << component.errorString().toStdString();
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(made.release()));
}

/// Shows the row at its own height in a window of the dark theme's background, as the theme's texts and
/// symbols are light.
void showOnDarkWindow(QQuickWindow &window, QQuickItem *row)
{
    window.setColor(Qt::black);
    window.resize(600, 80);
    window.show();
    row->setParentItem(window.contentItem());
    row->setHeight(row->implicitHeight());
}

QQuickItem *namedBelow(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = namedBelow(child, name))
            return found;
    return nullptr;
}

TEST_P(RowPlaces, ItsPartsBetweenItsInsets)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> made = makeInsetRow(engine, "row-places-scene", GetParam().leading);
    ASSERT_TRUE(made);
    QQuickItem *row = made.get();
    row->setHeight(row->implicitHeight());
    EXPECT_EQ(row->implicitHeight(), GetParam().height);

    QQuickItem *menu = namedBelow(row, "rowMenuButton");
    QQuickItem *box = namedBelow(row, "rowCheckbox");
    ASSERT_TRUE(menu && box);
    EXPECT_EQ(menu->x() + menu->width(), 592);
    EXPECT_EQ(box->x() + box->width(), menu->x() - 5);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_EQ(box->y(), (row->height() - box->height()) / 2);

    QQuickItem *strip = namedBelow(row, "cellText")->parentItem();
    EXPECT_EQ(strip->x(), GetParam().stripLeft);
    EXPECT_EQ(strip->x() + strip->width(), box->x() - 5);
    EXPECT_EQ(strip->height(), row->height());
    // The strip's drawing claims the whole row, wherever the strip begins.
    auto *cells = qobject_cast<ListCellStrip *>(strip);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->mapRectToItem(row, cells->claimedArea()), QRectF(0, 0, 600, row->height()));
    if (GetParam().partName) {
        QQuickItem *part = namedBelow(row, GetParam().partName);
        ASSERT_NE(part, nullptr);
        // The part's face may be a child of the item the row places.
        while (part->parentItem() != row)
            part = part->parentItem();
        EXPECT_EQ(QRectF(part->position(), part->size()), GetParam().part);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RowPlaces,
    testing::Values(
        // No leading part: the cells begin at the inset, and the check box and the button set the height.
        PlaceCase{"Nothing", QVariant(), nullptr, {}, 8, 50},
        // A picture address fills 100 pixels, with the gap alone after it.
        PlaceCase{"Address", QStringLiteral("qrc:/assets/icons/movara-icon.png"), "rowLeadingPicture",
                  {8, 5, 100, 40}, 8 + 100 + 5, 50},
        // A round badge or picture takes 50, with a margin and the gap after it, and 4 pixels above and below.
        PlaceCase{"Badge", QVariantMap{{"icon", "star"}, {"color", "#2a7"}}, "rowLeadingBadge", {8, 2, 50, 50},
                  8 + 50 + 8 + 5, 54},
        PlaceCase{"Avatar", QVariantMap{{"avatar", "qrc:/assets/icons/movara-icon.png"}}, "rowAvatar", {8, 2, 50, 50},
                  8 + 50 + 8 + 5, 54},
        PlaceCase{"Framed", QVariantMap{{"picture", "qrc:/assets/icons/movara-icon.png"}}, "rowLeadingFramed",
                  {8, 2, 89, 50}, 8 + 89 + 8 + 5, 54}),
    [](const testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

/// A selected row of a list with actions that notes the selections asked of it.
constexpr const char *kReadRowScene = R"(
import QtQuick
import Movara.Shared
ListRowCells {
    width: 600
    list: QtObject {
        property var columns: [{visible: true, share: 1}]
        property var actionLabels: ["Edit"]
        property var toggled: []
        function toggleItemSelection(id) { toggled = toggled.concat([id]) }
    }
    index: 0
    itemId: "a"
    cells: ["Anna"]
    leading: null
    selected: true
    isPlaceholder: false
    isLoadMore: false
}
)";

/// The `Accessible` attached object made for an item, which is the item's child; nothing when none was made.
QObject *accessibleMadeFor(QQuickItem *item)
{
    for (QObject *child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

// Rows made while no screen reader runs make no accessible objects for their check box and menu button; a
// reader that starts later finds both in every row still there, as it finds them in a row made while it
// reads: their roles, the button's name, the box's state as the selection changes, and a press on the box
// that selects the row.
TEST(RowScreenReader, FindsTheRowsControlsAlsoWhenItStartsLater)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    ASSERT_FALSE(QAccessible::isActive());
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData(kReadRowScene, QUrl("qrc:/row-reader-scene.qml"));
    const auto makeRow = [&] {
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (auto *row = qobject_cast<QQuickItem *>(made.get()))
            row->setParentItem(window.contentItem());
        return made;
    };
    std::unique_ptr<QObject> before = makeRow();
    ASSERT_TRUE(before);
    makeRow().reset();
    auto *row = qobject_cast<QQuickItem *>(before.get());
    for (const char *name : {"rowCheckbox", "rowMenuButton"}) {
        QQuickItem *control = namedBelow(row, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(accessibleMadeFor(control), nullptr) << name;
    }

    QAccessible::setActive(true);
    std::unique_ptr<QObject> during = makeRow();
    ASSERT_TRUE(during);
    for (QObject *made : {before.get(), during.get()}) {
        auto *read = qobject_cast<QQuickItem *>(made);
        SCOPED_TRACE(made == before.get() ? "made before" : "made while it reads");
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(namedBelow(read, "rowCheckbox"));
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(namedBelow(read, "rowMenuButton"));
        ASSERT_TRUE(box && menu);
        EXPECT_EQ(box->role(), QAccessible::CheckBox);
        EXPECT_TRUE(box->state().checkable);
        EXPECT_TRUE(box->state().focusable);
        EXPECT_TRUE(box->state().checked);
        made->setProperty("selected", false);
        EXPECT_FALSE(box->state().checked);
        EXPECT_EQ(menu->role(), QAccessible::Button);
        EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("\u22ee"));
        EXPECT_TRUE(menu->state().focusable);
        ASSERT_NE(box->actionInterface(), nullptr);
        box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        auto *list = made->property("list").value<QObject *>();
        EXPECT_EQ(list->property("toggled").toStringList(), QStringList{QStringLiteral("a")});
    }
    QAccessible::setActive(false);
}

/// The part of a window's picture that an item covers.
QImage shownPart(const QImage &shot, const QQuickItem *item)
{
    return shot.copy(item->mapRectToScene(QRectF(QPointF(0, 0), item->size())).toRect());
}

// The check box and the menu's button show in the row's picture where they stand (in whichever node draws
// them), and the box is drawn again when the selection changes its look.
TEST(RowPictures, ShowWhereTheyStandAndFollowTheSelection)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> made = makeInsetRow(engine, "row-pictures-scene", QVariant());
    ASSERT_TRUE(made);
    QQuickItem *row = made.get();
    QQuickWindow window;
    showOnDarkWindow(window, row);
    QQuickItem *box = namedBelow(row, "rowCheckbox");
    QQuickItem *menu = namedBelow(row, "rowMenuButton");
    ASSERT_TRUE(box && menu);

    QImage blank(box->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::black);
    const QImage checked = window.grabWindow();
    EXPECT_NE(shownPart(checked, box).convertToFormat(blank.format()), blank);
    QImage blankMenu(menu->size().toSize(), blank.format());
    blankMenu.fill(Qt::black);
    EXPECT_NE(shownPart(checked, menu).convertToFormat(blank.format()), blankMenu);

    row->setProperty("selected", false);
    const QImage unchecked = window.grabWindow();
    EXPECT_NE(shownPart(unchecked, box), shownPart(checked, box));
    EXPECT_EQ(shownPart(unchecked, menu), shownPart(checked, menu));
    row->setParentItem(nullptr);
}

/// Whether some pixel of the picture is bright in the channels that `wanted` is bright in and dark in the others.
bool showsColourLike(const QImage &picture, QColor wanted)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor seen = pixels.pixelColor(x, y);
            const auto near = [](int channel, int wantedChannel) { return wantedChannel > 127 ? channel > 150 : channel < 60; };
            if (near(seen.red(), wanted.red()) && near(seen.green(), wanted.green()) && near(seen.blue(), wanted.blue()))
                return true;
        }
    return false;
}

// A round badge shows where it stands, with no item of its own drawing it: its disc a faint shade of the
// map's tone, its symbol in the tone in its middle; without a tone the symbol takes the light text colour of
// the dark theme.
TEST(RowPictures, ABadgeShowsItsSymbolOnAFaintDiscOfItsTone)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> made = makeInsetRow(engine, "row-badge-scene", QVariantMap{{"icon", "star"}, {"color", "#ff0000"}});
    ASSERT_TRUE(made);
    QQuickItem *row = made.get();
    QQuickWindow window;
    showOnDarkWindow(window, row);
    QQuickItem *badge = namedBelow(row, "rowLeadingBadge");
    ASSERT_NE(badge, nullptr);

    const QImage red = window.grabWindow();
    // Inside the disc, above the symbol: a fifth of the tone over the black window.
    const QPoint inDisc = badge->mapToScene(QPointF(25, 4)).toPoint();
    const QColor disc = red.pixelColor(inDisc);
    EXPECT_NEAR(disc.red(), 51, 4);
    EXPECT_LT(disc.green() + disc.blue(), 8);
    // Outside it, at the badge's corner, the window.
    EXPECT_EQ(red.pixelColor(badge->mapToScene(QPointF(1, 1)).toPoint()).rgb(), QColor(Qt::black).rgb());
    const QRectF symbolBox = badge->mapRectToScene(QRectF(15, 15, 20, 20));
    EXPECT_TRUE(showsColourLike(red.copy(symbolBox.toRect()), Qt::red));

    row->setProperty("leading", QVariantMap{{"icon", "star"}});
    const QImage neutral = window.grabWindow();
    EXPECT_FALSE(showsColourLike(neutral.copy(symbolBox.toRect()), Qt::red));
    EXPECT_TRUE(showsColourLike(neutral.copy(symbolBox.toRect()), Qt::white));
    row->setParentItem(nullptr);
}

} // namespace
} // namespace movara
