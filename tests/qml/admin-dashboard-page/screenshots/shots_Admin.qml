import QtQuick
import QtTest
import Movara.AdminDashboardPage
import Movara.SupportPage
import Movara.Testing

// Not a test: pictures of the support form (signed in and out), the console on each tab and a log's
// detail at two widths, for looking at. Run under xvfb: qml_tests -input <this file>; the pictures go to
// $SHOTS_DIR (/tmp/i112-shots by default).
TestCase {
    id: testCase
    name: "AdminShots"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    AdminFixture { id: fixture }

    Component { id: supportComponent; SupportPage { } }
    Component { id: consoleComponent; AdminDashboardPage { } }
    Component { id: detailComponent; AdminAiConversationDetailPage { } }

    function shoot(component, model, name, width, after) {
        const page = createTemporaryObject(component, testCase, { model: model, width: width, height: 900 })
        verify(page !== null, name)
        if (after)
            after(page)
        wait(800)
        const image = grabImage(page)
        image.save("/tmp/i112-shots/" + name + "-" + width + ".png")
        page.destroy()
    }

    function test_shots_data() {
        return [{ tag: "800", width: 800 }, { tag: "1280", width: 1280 }]
    }

    function test_shots(data) {
        shoot(supportComponent, fixture.supportPage(true), "support-signed-in", data.width)
        shoot(supportComponent, fixture.supportPage(false), "support-signed-out", data.width)
        for (let tab = 0; tab < 6; ++tab)
            shoot(consoleComponent, fixture.console(true), "console-tab" + tab, data.width,
                  page => page.model.selectTab(tab))
        shoot(detailComponent, fixture.conversationDetail(), "detail", data.width)
    }
}
