import QtQuick
import QtQuick.Controls.Material
import QtTest
import Movara.Shared
import Movara.CoachDashboard

// The title bar's tab row draws its tabs as the toolkit's tab bar does, in the title bar's colours, and its
// tabs are chosen by a click or with the keys (the bar is the toolkit's tab bar control, which screen readers
// read as a tab list).
TestCase {
    id: testCase
    name: "CoachingTabBar"
    when: windowShown
    visible: true
    width: 1300
    height: 400

    // Each bar on the title bar's ground, as a page's title bar holds it.
    Component {
        id: kitComponent
        ToolBar {
            property alias bar: bar
            property alias currentIndex: bar.currentIndex
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.appBarForeground
            padding: 0
            CoachingTabBar {
                id: bar
                width: parent.width
                TabButton { objectName: "tab0"; text: "Lectures" }
                TabButton { objectName: "tab1"; text: "Courses" }
            }
        }
    }
    // The tabs made by a repeater, as the exercise library makes them from its titles.
    Component {
        id: kitRepeatedComponent
        ToolBar {
            property alias bar: bar
            property alias currentIndex: bar.currentIndex
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.appBarForeground
            padding: 0
            CoachingTabBar {
                id: bar
                width: parent.width
                Repeater {
                    model: ["Lectures", "Courses"]
                    delegate: TabButton {
                        required property string modelData
                        text: modelData
                    }
                }
            }
        }
    }
    Component {
        id: toolkitComponent
        ToolBar {
            property alias currentIndex: bar.currentIndex
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.appBarForeground
            padding: 0
            TabBar {
                id: bar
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

    function test_drawsAsTheToolkitsTabBar_data() {
        const cases = [];
        for (const width of [1280, 560])
            for (const dark of [false, true])
                for (const current of [0, 1])
                    for (const repeated of [false, true])
                        cases.push({ tag: width + (dark ? " dark" : " light") + " tab " + current + (repeated ? " repeated" : ""),
                                     width: width, dark: dark, current: current, repeated: repeated });
        return cases;
    }
    function test_drawsAsTheToolkitsTabBar(data) {
        const wasDark = Theme.dark;
        Theme.dark = data.dark;
        const kit = createTemporaryObject(data.repeated ? kitRepeatedComponent : kitComponent, testCase,
                                          { width: data.width, currentIndex: data.current });
        const toolkit = createTemporaryObject(toolkitComponent, testCase, { width: data.width, currentIndex: data.current,
                                                                            y: 200 });
        compare(kit.implicitHeight, toolkit.implicitHeight);
        waitForRendering(kit);
        waitForRendering(toolkit);
        // The toolkit's highlight may still be moving to the tab it starts on.
        wait(400);
        const kitImage = grabImage(kit);
        const toolkitImage = grabImage(toolkit);
        compare(kitImage.width, toolkitImage.width);
        compare(kitImage.height, toolkitImage.height);
        compare(differingPixels(kitImage, toolkitImage), 0, data.tag);
        Theme.dark = wasDark;
    }

    // A click chooses a tab and the underline slides under it; Tab reaches the tabs and Space chooses one.
    function test_aClickOrTheKeysChooseATab() {
        const holder = createTemporaryObject(kitComponent, testCase, { width: 800 });
        const bar = holder.bar;
        waitForRendering(holder);
        const second = findChild(bar, "tab1");
        mouseClick(second);
        compare(bar.currentIndex, 1);
        const underline = Array.from(bar.contentItem.children).find(child => child.height === 2);
        tryCompare(underline, "x", second.x);
        compare(underline.width, second.width);

        const first = findChild(bar, "tab0");
        first.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(second.activeFocus, "Tab goes on to the next tab");
        keyClick(Qt.Key_Tab, Qt.ShiftModifier);
        verify(first.activeFocus);
        keyClick(Qt.Key_Space);
        compare(bar.currentIndex, 0);
    }
}
