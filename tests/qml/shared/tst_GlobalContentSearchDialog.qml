import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "GlobalContentSearchDialog"
    when: windowShown
    visible: true
    width: 800
    height: 700

    Component {
        id: dialogComponent
        Rectangle {
            property alias state: gallery
            property alias dialog: panel
            width: 600
            height: panel.implicitHeight
            color: Theme.background10
            GlobalContentSearchGalleryState { id: gallery }
            GlobalContentSearchDialog { id: panel; model: gallery.dialog }
        }
    }

    function open() {
        var frame = createTemporaryObject(dialogComponent, testCase)
        verify(frame)
        waitForRendering(frame)
        return frame
    }
    function rows(frame) { return findChild(frame.dialog, "searchResults") }

    function test_idleThenResultsOfThreeTypes() {
        var frame = open()
        compare(findChild(frame.dialog, "searchTitle").text, "Search Content")
        verify(findChild(frame.dialog, "searchIdle").visible)
        verify(!findChild(frame.dialog, "keyHints").visible)
        var field = findChild(frame.dialog, "searchField")
        tryCompare(field, "activeFocus", true)
        keyClick("p"); keyClick("u"); keyClick("s"); keyClick("h")
        tryCompare(frame.state.dialog, "bodyState", "results", 3000)
        var chips = frame.state.dialog.rows.map(function(row) { return row.chip })
        verify(chips.indexOf("routine") >= 0 && chips.indexOf("program") >= 0 && chips.indexOf("tutor") >= 0, chips)
        verify(findChild(frame.dialog, "keyHints").visible)
    }

    function test_arrowsMoveTheHighlightAndEscapeAsksToClose() {
        var frame = open()
        frame.state.dialog.setQuery("push")
        tryCompare(frame.state.dialog, "bodyState", "results", 3000)
        compare(frame.state.dialog.highlightedIndex, 0)
        tryCompare(findChild(frame.dialog, "searchField"), "activeFocus", true)
        keyClick(Qt.Key_Down)
        compare(frame.state.dialog.highlightedIndex, 1)
        keyClick(Qt.Key_Up)
        compare(frame.state.dialog.highlightedIndex, 0)
        var closing = signalSpy.createObject(testCase, { target: frame.state.dialog, signalName: "closeRequested" })
        keyClick(Qt.Key_Escape)
        compare(closing.count, 1)
    }

    function test_aQueryWithoutResultsSaysSo() {
        var frame = open()
        frame.state.dialog.setQuery("   ")
        tryCompare(frame.state.dialog, "bodyState", "empty")
        verify(findChild(frame.dialog, "searchEmpty").visible)
    }

    Component { id: signalSpy; SignalSpy {} }
}
