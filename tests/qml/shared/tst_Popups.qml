import QtQuick
import QtTest
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// The kit's popups stand on an opaque surface over the page, close by Escape or a press beside them (a page
// dialog by its close button too), and are gone the moment they close: the click made right after, where the
// popup stood, reaches the page.
TestCase {
    id: testCase
    name: "Popups"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property int pageClicks: 0

    // The page beneath, in a colour no surface of the kit has.
    Rectangle {
        anchors.fill: parent
        color: "#ff00ff"
        MouseArea { anchors.fill: parent; onClicked: testCase.pageClicks++ }
    }

    Component {
        id: popupComponent
        KitPopup { x: 100; y: 100; width: 300; height: 200; modal: true }
    }
    Component {
        id: menuComponent
        KitMenu {
            MenuItem { objectName: "firstItem"; text: "First" }
            MenuItem { text: "Second" }
        }
    }
    Component {
        id: drawerComponent
        KitDrawer { width: 300; height: testCase.height }
    }
    Component {
        id: dialogComponent
        KitPageDialog {
            property int rejections: 0
            title: "Detailed Records"
            contentItem: Item { implicitHeight: 160 }
            onRejected: rejections++
        }
    }
    Component {
        id: comboComponent
        KitComboBox { x: 100; y: 100; width: 200; model: ["Auto", "German", "English", "French"] }
    }

    // Whether two colours are the same but for the faint tint of a hovered entry.
    function nearly(a, b) {
        return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02;
    }

    // Opens the row's popup as a user would and gives it with the popup it shows (the combo box's list).
    function opened(data) {
        const control = createTemporaryObject(data.component, testCase);
        let popup = control;
        if (data.tag === "comboBox") {
            mouseClick(control);
            popup = control.popup;
        } else if (data.tag === "menu") {
            control.popup(100, 100);
        } else {
            control.open();
        }
        tryCompare(popup, "opened", true);
        return { control: control, popup: popup };
    }

    // A point of the popup's surface away from its content: its right edge, a little above the bottom.
    function surfacePoint(popup) {
        const surface = popup.background;
        return surface.mapToItem(testCase, surface.width - 6, surface.height - 12);
    }

    // Closes the popup in the row's way: its own control where it has one, else Escape.
    function closeAsAUserWould(data, shown) {
        if (data.tag === "comboBox")
            mouseClick(shown.popup.contentItem.itemAtIndex(2));
        else if (data.tag === "menu")
            mouseClick(findChild(shown.popup.contentItem, "firstItem"));
        else if (data.tag === "pageDialog")
            mouseClick(findChild(shown.popup.header, "pageDialogClose"));
        else
            keyClick(Qt.Key_Escape);
    }

    function test_popups_data() {
        return [
            { tag: "popup", component: popupComponent },
            { tag: "menu", component: menuComponent },
            { tag: "drawer", component: drawerComponent },
            { tag: "pageDialog", component: dialogComponent },
            { tag: "comboBox", component: comboComponent },
        ];
    }

    function test_popups(data) {
        const shown = opened(data);
        const point = surfacePoint(shown.popup);
        const seen = grabImage(testCase).pixel(point.x, point.y);
        verify(nearly(seen, shown.popup.background.color),
               "the surface shows " + seen + ", not " + shown.popup.background.color);

        closeAsAUserWould(data, shown);
        verify(!shown.popup.visible, "gone the moment it closes");
        pageClicks = 0;
        mouseClick(testCase, point.x, point.y);
        compare(pageClicks, 1, "the click right after the close reaches the page");
    }

    Component {
        id: menuButtonComponent
        Item {
            anchors.fill: parent
            property alias menu: buttonMenu
            property alias button: menuButton
            property int taps: 0
            // A page's background that takes a tap, as a scrolled page's content does.
            TapHandler { onTapped: parent.taps++ }
            ToolButton {
                id: menuButton
                x: 20; y: 20; width: 48; height: 48
                onClicked: buttonMenu.open()
            }
            KitMenu {
                id: buttonMenu
                MenuItem { text: "First" }
            }
        }
    }

    // A sheet declared anywhere in the window keeps the overlay over the page after any popup closed; the page's
    // tap beneath still takes the first click made after a menu closed by Escape.
    function test_theFirstTapAfterAMenuClosedByEscapeActs_data() {
        return [
            { tag: "no sheet in the window", sheet: false },
            { tag: "a closed sheet in the window", sheet: true },
        ];
    }

    function test_theFirstTapAfterAMenuClosedByEscapeActs(data) {
        if (data.sheet)
            createTemporaryObject(drawerComponent, testCase);
        const page = createTemporaryObject(menuButtonComponent, testCase);
        mouseClick(page.button);
        tryCompare(page.menu, "opened", true);
        keyClick(Qt.Key_Escape);
        verify(!page.menu.visible, "gone the moment Escape closes it");
        compare(testCase.T.Overlay.overlay.visible, data.sheet, "the overlay stays over the page with a sheet in the window");
        const taps = page.taps;
        mouseClick(testCase, 400, 400);
        compare(page.taps, taps + 1, "the first click after the close reaches the page");
    }

    function test_aPageDialogClosesByItsButtonEscapeOrAPressBeside_data() {
        return [
            { tag: "close button" },
            { tag: "Escape" },
            { tag: "press beside" },
        ];
    }

    function test_aPageDialogClosesByItsButtonEscapeOrAPressBeside(data) {
        const dialog = opened({ tag: "pageDialog", component: dialogComponent }).popup;
        compare(findChild(dialog.header, "pageDialogTitle").text, "Detailed Records");
        if (data.tag === "close button")
            mouseClick(findChild(dialog.header, "pageDialogClose"));
        else if (data.tag === "Escape")
            keyClick(Qt.Key_Escape);
        else
            mouseClick(testCase, 5, 5);
        verify(!dialog.visible);
        compare(dialog.rejections, 1);
    }

    function test_aDialogThatMustBeAnsweredOnlyClosesByItsOwnButtons() {
        const dialog = createTemporaryObject(dialogComponent, testCase, { closable: false });
        dialog.open();
        tryCompare(dialog, "opened", true);
        verify(!findChild(dialog.header, "pageDialogClose").visible);
        keyClick(Qt.Key_Escape);
        mouseClick(testCase, 5, 5);
        verify(dialog.opened);
        dialog.accept();
        verify(!dialog.visible);
    }
}
