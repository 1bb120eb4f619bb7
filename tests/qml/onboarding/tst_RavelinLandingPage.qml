import QtQuick
import QtTest
import Movara.Onboarding
import Movara.Testing

// The calisthenics edition's start page: its bullets, the button into the questionnaire at most 600 wide, and
// below it the login link or the note that the user is logged in. Screenshots at 500 and 1280 wide.
TestCase {
    id: testCase
    name: "RavelinLandingPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    OnboardingFixture { id: fixture }

    Component {
        id: pageComponent
        RavelinLandingPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        fixture.clear()
    }

    function test_theFooterFollowsTheSignInAndTheButtonLeadsIn_data() {
        return [
            { tag: "signedOut-500", width: 500, signedIn: false },
            { tag: "signedOut-1280", width: 1280, signedIn: false },
            { tag: "signedIn-1280", width: 1280, signedIn: true }
        ]
    }

    function test_theFooterFollowsTheSignInAndTheButtonLeadsIn(data) {
        testCase.width = data.width
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.ravelinLanding(data.signedIn) })
        compare(fixture.done, ["Present Landing Page"])
        compare(findChild(page, "landingLoginLink").visible, !data.signedIn)
        compare(findChild(page, "loggedInNote").visible, data.signedIn)
        if (data.signedIn)
            compare(findChild(page, "loggedInText").text, "You are logged in")
        const button = findChild(page, "personalizedProgramButton")
        const footer = findChild(page, "landingFooter")
        compare(button.width, Math.min(footer.width, 600))
        verify(data.width > 700 ? button.width === 600 : button.width < 600)
        waitForRendering(page)
        if (fixture.screenshotDir.length > 0)
            grabImage(page).save(fixture.screenshotDir + "/ravelin-landing-" + data.tag + ".png")

        mouseClick(button)
        compare(fixture.done, ["Present Landing Page", "questionnaire fromLanding"])
        if (!data.signedIn) {
            mouseClick(findChild(page, "landingLoginLink"))
            compare(fixture.done[2], "push LandingRoute shouldPop=false")
        }
    }
}
