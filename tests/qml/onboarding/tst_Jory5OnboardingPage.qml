import QtQuick
import QtTest
import Movara.Onboarding
import Movara.Testing

// The carousel's wiring: the buttons and swipes reach the model, its state reaches the button bar, and the
// links reach the routes and the browser.
TestCase {
    id: testCase
    name: "Jory5OnboardingPage"
    when: windowShown
    visible: true
    width: 400
    height: 800

    OnboardingFixture { id: fixture }

    Component {
        id: pageComponent
        Jory5OnboardingPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        fixture.clear()
    }

    function reports() {
        return fixture.done.filter(entry => entry === "Present Landing Page").length
    }

    function open(address) {
        const model = address === undefined ? fixture.carousel() : fixture.carousel(address)
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        waitForRendering(page)
        return page
    }

    // Waits until the pager rests on the page.
    function settle(page, index) {
        const pager = findChild(page, "pager")
        tryCompare(pager, "currentIndex", index)
        tryVerify(() => !pager.moving && Math.abs(pager.contentX - pager.originX - index * pager.width) < 1)
    }

    function swipeLeft(item) {
        // Below the exercise carousel of the second page, which takes a sideways swipe for itself.
        const y = item.height * 0.75
        mousePress(item, item.width * 0.9, y)
        for (let step = 1; step <= 8; ++step) {
            mouseMove(item, item.width * (0.9 - step * 0.1), y, 16)
        }
        mouseRelease(item, item.width * 0.1, y, Qt.LeftButton, Qt.NoModifier, 16)
    }

    function test_theButtonsWalkThePagesToTheSignUp() {
        const page = open()
        const main = findChild(page, "mainButton")
        const previous = findChild(page, "previousButton")
        compare(main.text, "LEARN MORE")
        verify(!previous.visible)
        compare(reports(), 1)
        const labels = ["NEXT", "NEXT", "START NOW"]
        for (let i = 0; i < labels.length; ++i) {
            mouseClick(main)
            settle(page, i + 1)
            compare(main.text, labels[i])
            verify(previous.visible)
        }
        compare(reports(), 4)
        verify(!fixture.done.includes("push SignUpRoute shouldPop=false"))
        mouseClick(main)
        verify(fixture.done.includes("push SignUpRoute shouldPop=false"))
        mouseClick(previous)
        settle(page, 2)
        compare(main.text, "NEXT")
        compare(reports(), 5)
    }

    function test_swipingChangesTheBarAsTheButtonsDo() {
        const page = open()
        const pager = findChild(page, "pager")
        for (let i = 1; i <= 3; ++i) {
            swipeLeft(pager)
            settle(page, i)
        }
        compare(page.model.currentIndex, 3)
        compare(findChild(page, "mainButton").text, "START NOW")
        verify(findChild(page, "previousButton").visible)
        compare(reports(), 4)
    }

    function test_theLinksLeadToTheLandingPageAndThePartner() {
        const page = open()
        mouseClick(findChild(page, "loginLink"))
        verify(fixture.done.includes("push LandingRoute shouldPop=false"))
        page.model.currentIndex = 1
        settle(page, 1)
        const learnMore = findChild(findChild(page, "carouselPage1"), "learnMoreButton")
        mouseClick(learnMore)
        verify(fixture.done.includes("open https://partner.example/big-5"))
        compare(findChild(findChild(page, "carouselPage1"), "exerciseCarousel").count, 5)

        fixture.clear()
        const refused = open("javascript:alert(1)")
        refused.model.currentIndex = 2
        settle(refused, 2)
        mouseClick(findChild(findChild(refused, "carouselPage2"), "learnMoreButton"))
        compare(fixture.done.filter(entry => entry.startsWith("open")).length, 0)
    }
}
