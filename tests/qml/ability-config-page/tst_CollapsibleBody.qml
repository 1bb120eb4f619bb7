import QtQuick
import QtTest
import Movara.AbilityConfigPage
import Movara.Testing

// A collapsible section's body: made open it follows its content's height at once, as content such as a
// flow of pills settles after the body is made; opened or closed afterwards it slides.
TestCase {
    id: testCase
    name: "CollapsibleBody"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: bodyComponent
        CollapsibleBody {
            width: 300
            content: Item { objectName: "sectionContent"; implicitHeight: 200 }
        }
    }

    function cleanup() {
        AnimationClock.thaw()
    }

    function test_madeOpenItFollowsItsContentAtOnce() {
        AnimationClock.freeze()
        const body = createTemporaryObject(bodyComponent, testCase, { expanded: true, bottomPadding: 8 })
        compare(body.height, 208)
        // The content settles lower after the body is made, as a flow given its width does.
        findChild(body, "sectionContent").implicitHeight = 60
        compare(body.height, 68, "no slide towards the settled height")
    }

    // A section made closed costs no content until it is first opened; closed again, it keeps what it made.
    function test_itsContentIsMadeOnTheFirstOpeningAndKept() {
        AnimationClock.freeze()
        const body = createTemporaryObject(bodyComponent, testCase, { expanded: false, inset: 16 })
        compare(findChild(body, "sectionContent"), null)
        compare(body.height, 0)
        body.expanded = true
        const content = findChild(body, "sectionContent")
        verify(content !== null, "made as the section opens")
        verify(body.visible, "and shown")
        compare(content.x, 16)
        compare(content.width, 300 - 2 * 16, "within the inset on both sides")
        body.width = 200
        compare(content.width, 200 - 2 * 16, "and follows the body's width")
        body.expanded = false
        AnimationClock.advanceBy(300)
        compare(body.height, 0)
        compare(findChild(body, "sectionContent"), content, "kept while closed")
        verify(body.clip, "and hidden under the closed body")
    }

    function test_openedOrClosedAfterwardsItSlides_data() {
        return [
            { tag: "opened", from: false, to: true, end: 200 },
            { tag: "closed", from: true, to: false, end: 0 },
        ]
    }

    function test_openedOrClosedAfterwardsItSlides(data) {
        AnimationClock.freeze()
        const body = createTemporaryObject(bodyComponent, testCase, { expanded: data.from })
        const start = body.height
        body.expanded = data.to
        AnimationClock.advanceBy(96)
        verify(body.height > Math.min(start, data.end) && body.height < Math.max(start, data.end),
               "half way at " + body.height)
        AnimationClock.advanceBy(200)
        compare(body.height, data.end)
    }
}
