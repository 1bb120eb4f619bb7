import QtQuick
import QtQuick.Layouts
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "OnDemandSection"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: sectionContent
        Rectangle { objectName: "sectionContent"; implicitHeight: 150; color: "steelblue" }
    }

    // A page of a lead block, the section, and a tail below it, in a view 200 high.
    Component {
        id: pageComponent
        Flickable {
            property alias lead: lead
            property alias section: section
            property alias tail: tail
            property alias field: field
            width: 300
            height: 200
            contentHeight: column.implicitHeight
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0
                Rectangle {
                    id: lead
                    Layout.fillWidth: true
                    Layout.preferredHeight: 400
                    Rectangle { id: field; width: 40; height: 20; activeFocusOnTab: true }
                }
                OnDemandSection {
                    id: section
                    objectName: "section"
                    Layout.fillWidth: true
                    estimatedHeight: 80
                    sourceComponent: sectionContent
                }
                Rectangle { id: tail; Layout.fillWidth: true; Layout.preferredHeight: 300 }
            }
        }
    }

    Component {
        id: unscrolledComponent
        Item {
            width: 300
            height: 100
            OnDemandSection { objectName: "section"; y: 2000; width: 300; sourceComponent: sectionContent }
        }
    }

    function test_madeOnlyOnceTheViewScrollsToIt() {
        const page = createTemporaryObject(pageComponent, testCase)
        waitForRendering(page)
        verify(!page.section.reached, "a section a screen below the view is not made with the page")
        compare(page.section.item, null)
        compare(page.section.height, 80, "it holds its estimated height meanwhile")

        page.contentY = 150
        waitForRendering(page)
        verify(!page.section.reached, "a scroll that does not show it yet leaves it unmade")

        page.contentY = 250
        tryVerify(() => page.section.reached)
        compare(page.section.item.objectName, "sectionContent")
        tryCompare(page.section, "height", 150)
        tryCompare(page.tail, "y", 550, 1000, "what follows moves below the section's real height")

        page.contentY = 0
        waitForRendering(page)
        verify(page.section.item !== null, "a made section stays made once the view leaves it")
    }

    function test_madeWithThePageWhereTheViewShowsIt() {
        const page = createTemporaryObject(pageComponent, testCase, { height: 450 })
        verify(page.section.reached, "a section the first screen shows is made before the page's first frame")
        verify(page.section.item !== null)

        // A page given its size only once it is made, as a stack gives it, makes it at that moment.
        const sized = createTemporaryObject(pageComponent, testCase, { height: 0 })
        verify(!sized.section.reached)
        sized.height = 450
        verify(sized.section.reached)
    }

    function test_madeWhenWhatStandsAboveItShrinks() {
        const page = createTemporaryObject(pageComponent, testCase)
        waitForRendering(page)
        verify(!page.section.reached)
        page.lead.Layout.preferredHeight = 100
        tryVerify(() => page.section.reached, 1000, "the layout moved it into the view")
    }

    function test_notMadeWhereOnlyABarOverTheViewsBottomWouldShowIt() {
        const page = createTemporaryObject(pageComponent, testCase)
        page.section.coveredBottom = 60
        waitForRendering(page)
        page.contentY = 250
        waitForRendering(page)
        verify(!page.section.reached, "its top stands in the view's lowest 50 pixels, under the bar")
        page.contentY = 270
        tryVerify(() => page.section.reached, 1000, "scrolled out from under the bar")
    }

    function test_madeOnceTheKeysMoveTheFocusIntoTheView() {
        const page = createTemporaryObject(pageComponent, testCase)
        waitForRendering(page)
        verify(!page.section.reached)
        page.field.forceActiveFocus(Qt.TabFocusReason)
        verify(page.section.reached, "made as the focus enters the view, before the next key press could pass it")
        verify(page.section.item !== null)
    }

    function test_madeOnlyWhileShown() {
        const page = createTemporaryObject(pageComponent, testCase)
        page.section.visible = false
        waitForRendering(page)
        page.contentY = 250
        waitForRendering(page)
        verify(!page.section.reached, "a hidden section is not made, wherever the view stands")
        page.section.visible = true
        tryVerify(() => page.section.reached)
    }

    function test_madeAtOnceOutsideAScrollingView() {
        const holder = createTemporaryObject(unscrolledComponent, testCase)
        const section = findChild(holder, "section")
        verify(section.reached, "nothing would scroll it into view")
        verify(section.item !== null)
    }
}
