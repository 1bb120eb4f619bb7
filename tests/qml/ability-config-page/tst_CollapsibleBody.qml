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
