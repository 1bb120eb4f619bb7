import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// One conversation's row: the partner's name and the last update side by side, however the row came to be
// shown. The client page makes it hidden and with no partner while the client loads, then names the partner
// and shows it.
TestCase {
    id: testCase
    name: "MessageThreadPreview"
    when: windowShown
    visible: true
    width: 560
    height: 400

    Component { id: fixtureComponent; ChatFixture {} }

    // As the client page holds it: in a card of a column that takes its width from the page's container.
    Component {
        id: hostComponent
        ResponsiveContainer {
            property alias preview: preview
            property string partner: ""
            width: testCase.width
            Column {
                MyCard {
                    width: parent.width
                    height: preview.implicitHeight
                    MessageThreadPreview {
                        id: preview
                        width: parent.width
                        partnerUid: partner
                        findByPartner: true
                    }
                }
            }
        }
    }

    function test_theNameAndTheTimeStandSideBySide_data() {
        return [
            { tag: "shown from the start", hiddenFirst: false, narrowFirst: false, threadLater: false },
            { tag: "shown once the partner is known", hiddenFirst: true, narrowFirst: false, threadLater: false },
            { tag: "given its width later", hiddenFirst: false, narrowFirst: true, threadLater: false },
            { tag: "its partner known as it is made", hiddenFirst: false, narrowFirst: false, threadLater: false,
              partnerFirst: true }
        ]
    }

    function test_theNameAndTheTimeStandSideBySide(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.setRoles(true, true, false)
        fixture.addUser("kim", "Kim Lindqvist")
        if (!data.threadLater) {
            fixture.addThread("t1", "kim", 1700000000000)
            fixture.addMessage("t1", "a", "kim", "See you on Monday", 1700000000000, "", "", ["me"])
        }
        const host = createTemporaryObject(hostComponent, testCase,
                                           { visible: !data.hiddenFirst, partner: data.partnerFirst ? "kim" : "" })
        if (data.narrowFirst)
            host.width = 0
        host.preview.partnerUid = "kim"
        if (data.threadLater) {
            wait(50)
            fixture.addThread("t1", "kim", 1700000000000)
            fixture.addMessage("t1", "a", "kim", "See you on Monday", 1700000000000, "", "", ["me"])
        }
        const name = findChild(host.preview, "previewName")
        const time = findChild(host.preview, "previewTime")
        tryCompare(name, "text", "Kim Lindqvist")
        tryVerify(() => time.text.length > 0, 2000, "the last update is shown")
        host.visible = true
        host.width = testCase.width
        waitForRendering(host)
        verify(name.width > 0, "the name has room")
        verify(time.x >= name.x + name.width, "the time stands after the name, not over it: name " + name.x + "+"
               + name.width + ", time " + time.x)
        verify(time.width >= time.implicitWidth, "the time has the room its text takes: " + time.width + " of "
               + time.implicitWidth)
        verify(time.mapToItem(host.preview, 0, 0).x + time.implicitWidth <= host.preview.width,
               "the time stays inside the row")
        const latest = findChild(host.preview, "previewLatest")
        tryCompare(latest, "text", "See you on Monday")
        waitForRendering(host)
        verify(latest.width >= latest.implicitWidth, "the latest message has the room it takes: " + latest.width)
    }
}
