import QtQuick
import QtTest
import Movara.Shared
import Movara.AiAssistantPage
import Movara.Testing

// The floating assistant button's wiring: absent while the switch is off, the full-screen chat on narrow
// windows, the panel from 1200 pixels with a tap beside it closing it, and the icon button's spinner.
TestCase {
    id: testCase
    name: "FloatingAIAssistantButton"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    AssistantFixture { id: fixture }

    Component {
        id: buttonComponent
        Item {
            width: testCase.width
            height: testCase.height
            property alias button: floating
            FloatingAIAssistantButton {
                id: floating
                anchors.fill: parent
                instanceId: "default"
                isGlobal: true
                bottomOffset: 70
            }
        }
    }
    Component { id: iconComponent; AIAssistantIconButton {} }

    function init() { fixture.clear() }

    function open(width) {
        var host = createTemporaryObject(buttonComponent, testCase)
        host.button.windowWidth = width
        host.button.windowHeight = testCase.height
        waitForRendering(host)
        return host.button
    }

    function test_absentWhileTheSwitchIsOff() {
        fixture.installButtons("none", true)
        var button = open(1280)
        compare(button.visible, false)
        // Nothing of it is made while it is not offered: nearly every page carries one.
        compare(findChild(button, "assistantFab"), null)
        compare(findChild(button, "assistantPanel"), null)
        fixture.installButtons("coach", false)
        compare(button.visible, false)
        fixture.installButtons("coach", true)
        tryCompare(button, "visible", true)
        var fab = findChild(button, "assistantFab")
        compare(fab.y + fab.height, button.height - 70)
        fixture.installButtons("none", true)
        tryCompare(button, "visible", false)
        // The loader lets it go at the next turn of the event loop.
        tryVerify(() => findChild(button, "assistantFab") === null)
    }

    function test_theButtonIsARoundAccentFill() {
        fixture.installButtons("user", false)
        var button = open(1280)
        var fab = findChild(button, "assistantFab")
        tryCompare(fab, "opacity", 1)
        var shot = grabImage(button)
        // Beside the icon, inside the circle: the accent; the corner of its square stays the page's.
        verify(Qt.colorEqual(shot.pixel(fab.x + 8, fab.y + fab.height / 2), Theme.primaryAccent),
               "the fill is painted: " + shot.pixel(fab.x + 8, fab.y + fab.height / 2))
        verify(!Qt.colorEqual(shot.pixel(fab.x + 1, fab.y + 1), Theme.primaryAccent), "the button is round")
    }

    function test_narrowWindowsOpenTheFullScreenChat() {
        fixture.installButtons("user", false)
        var button = open(1199)
        mouseClick(findChild(button, "assistantFab"))
        compare(fixture.done, ["route:default"])
        compare(findChild(button, "assistantPanel").visible, false)
    }

    function test_wideWindowsOpenThePanelAndATapBesideClosesIt() {
        fixture.installButtons("user", false)
        var button = open(1200)
        mouseClick(findChild(button, "assistantFab"))
        var panel = findChild(button, "assistantPanel")
        tryCompare(panel, "width", 1200 * 0.6)
        verify(findChild(panel, "aiAssistantPage"))
        if (fixture.screenshotDir.length > 0)
            grabImage(button).save(fixture.screenshotDir + "/assistant-panel.png")
        mouseClick(button, 40, 40)
        tryCompare(panel, "visible", false)
        tryCompare(findChild(button, "assistantFab"), "opacity", 1)
    }

    function test_theIconButtonSpinsWhileTheWorkoutAssistantAnswers() {
        fixture.installButtons("user", false)
        var icon = createTemporaryObject(iconComponent, testCase)
        waitForRendering(icon)
        verify(findChild(icon, "assistantIcon").visible)
        fixture.holdNext("workout-assistant", "Add a set")
        tryCompare(findChild(icon, "assistantIconLoading"), "visible", true)
        fixture.releaseHeld("Done")
        tryCompare(findChild(icon, "assistantIcon"), "visible", true)
    }
}
