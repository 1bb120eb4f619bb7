import QtQuick
import QtQuick.Controls.Material
import QtTest
import Movara.Shared
import Movara.CoachDashboard
import Movara.Testing

// The title bar's painted tab row draws what the title bar's tab buttons draw, in every width (the tabs share
// it out to fractions of pixels), colour scheme and choice; a click or the keys choose a tab, and a screen
// reader finds each tab as a page tab of its own.
TestCase {
    id: testCase
    name: "CoachingTabRow"
    when: windowShown
    visible: true
    width: 1300
    height: 400

    ListFixture { id: lists }

    Component {
        id: rowComponent
        ToolBar {
            id: bar
            property alias row: row
            property alias currentIndex: row.currentIndex
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.appBarForeground
            padding: 0
            CoachingTabRow {
                id: row
                width: parent.width
                tabs: ["Lectures", "Courses"]
                font: bar.font
            }
        }
    }
    Component {
        id: buttonsComponent
        ToolBar {
            property alias currentIndex: buttons.currentIndex
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.appBarForeground
            padding: 0
            CoachingTabBar {
                id: buttons
                width: parent.width
                TabButton { text: "Lectures" }
                TabButton { text: "Courses" }
            }
        }
    }

    function differingPixels(a, b) {
        let differing = 0;
        for (let y = 0; y < a.height; ++y)
            for (let x = 0; x < a.width; ++x)
                if (!Qt.colorEqual(a.pixel(x, y), b.pixel(x, y)))
                    ++differing;
        return differing;
    }

    function centreOf(row, index) {
        const box = row.placedTabs[index].box;
        return Qt.point(box.x + box.width / 2, box.y + box.height / 2);
    }

    function test_drawsAsTheTabButtons_data() {
        const cases = [];
        for (const width of [1280, 600, 599, 560])
            for (const dark of [false, true])
                for (const current of [0, 1])
                    cases.push({ tag: width + (dark ? " dark" : " light") + " tab " + current,
                                 width: width, dark: dark, current: current });
        return cases;
    }
    function test_drawsAsTheTabButtons(data) {
        const wasDark = Theme.dark;
        Theme.dark = data.dark;
        const painted = createTemporaryObject(rowComponent, testCase, { width: data.width, currentIndex: data.current });
        const buttons = createTemporaryObject(buttonsComponent, testCase, { width: data.width, currentIndex: data.current,
                                                                            y: 200 });
        compare(painted.implicitHeight, buttons.implicitHeight);
        waitForRendering(painted);
        waitForRendering(buttons);
        wait(400);
        const paintedImage = grabImage(painted);
        const buttonsImage = grabImage(buttons);
        compare(paintedImage.width, buttonsImage.width);
        compare(paintedImage.height, buttonsImage.height);
        compare(differingPixels(paintedImage, buttonsImage), 0, data.tag);
        Theme.dark = wasDark;
    }

    // A click chooses the tab under it and the underline ends under it; once the row has the focus, the arrow
    // keys move it from tab to tab and Space or Return choose the focused tab.
    function test_aClickOrTheKeysChooseATab() {
        const painted = createTemporaryObject(rowComponent, testCase, { width: 800, currentIndex: 0 });
        const buttons = createTemporaryObject(buttonsComponent, testCase, { width: 800, currentIndex: 1, y: 200 });
        const row = painted.row;
        compare(row.currentIndex, 0);
        waitForRendering(painted);
        const second = centreOf(row, 1);
        compare(row.tabAt(second), 1);
        compare(row.tabAt(Qt.point(row.placedTabs[0].box.width + 0.5, 10)), -1, "between the tabs");
        mouseClick(row, second.x, second.y);
        compare(row.currentIndex, 1);
        wait(400);
        compare(differingPixels(grabImage(painted), grabImage(buttons)), 0, "drawn as the second tab chosen");

        mousePress(row, second.x, second.y);
        compare(row.engagedIndex, 1);
        verify(row.pressed);
        mouseRelease(row, centreOf(row, 0).x, second.y);
        compare(row.currentIndex, 1, "a press let go over another tab chooses none");
        verify(!row.pressed);

        row.forceActiveFocus(Qt.TabFocusReason);
        compare(row.engagedIndex, 1, "the keyboard's focus starts on the current tab");
        keyClick(Qt.Key_Left);
        compare(row.engagedIndex, 0);
        compare(row.currentIndex, 1, "moving the focus chooses nothing");
        keyClick(Qt.Key_Left);
        compare(row.engagedIndex, 0, "not past the first tab");
        keyClick(Qt.Key_Space);
        compare(row.currentIndex, 0);
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_Return);
        compare(row.currentIndex, 1);
    }

    // Only while a screen reader reads: an item per tab where it is drawn, read as a page tab by its text,
    // the current one checked.
    function test_aScreenReaderFindsEachTab() {
        lists.setScreenReaderActive(false);
        const painted = createTemporaryObject(rowComponent, testCase, { width: 800, currentIndex: 1 });
        const row = painted.row;
        compare(findChild(row, "tab0"), null, "no tab items while no reader reads");
        lists.setScreenReaderActive(true);
        tryVerify(() => findChild(row, "tab1") !== null);
        compare(row.Accessible.role, Accessible.PageTabList);
        for (let i = 0; i < 2; ++i) {
            const tab = findChild(row, "tab" + i);
            compare(tab.Accessible.role, Accessible.PageTab);
            compare(tab.Accessible.name, row.tabs[i]);
            compare(tab.Accessible.checked, i === 1);
            compare(tab.x, row.placedTabs[i].box.x);
            compare(tab.width, row.placedTabs[i].box.width);
        }
        row.currentIndex = 0;
        verify(findChild(row, "tab0").Accessible.checked);
        lists.setScreenReaderActive(false);
    }
}
