import QtQuick
import QtTest
import Movara.HomePage
import Movara.Testing

// The start page without organisation: its two choices and the sign-out that ends on the landing page.
TestCase {
    id: testCase
    name: "MovaraStartPage"
    when: windowShown
    visible: true
    width: 800
    height: 700

    HomeFixture { id: fixture }

    Component {
        id: startView
        MovaraStartPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_choicesAndSignOut() {
        const page = createTemporaryObject(startView, testCase, { model: fixture.startPage() })
        mouseClick(findChild(page, "createOrganizationAction"))
        mouseClick(findChild(page, "joinOrganizationAction"))
        compare(fixture.done, ["create organization", "join unavailable"])
        fixture.clear()
        mouseClick(findChild(page, "signOutButton"))
        // The landing page comes only once the sign-out is over.
        compare(fixture.done, ["logout"])
        tryCompare(fixture, "done", ["logout", "landing"])
    }
}
