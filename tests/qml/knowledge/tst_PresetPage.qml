import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Knowledge
import Movara.Testing

TestCase {
    id: testCase
    name: "PresetPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    PresetPageFixture { id: fixture }

    Component {
        id: holderComponent
        Rectangle { color: Theme.background00 }
    }
    Component {
        id: pageComponent
        PresetPage { anchors.fill: parent }
    }

    function shoot(item, file) {
        if (fixture.screenshotDir.length > 0)
            grabImage(item).save(fixture.screenshotDir + "/" + file)
    }

    function openPage(width, model) {
        const holder = createTemporaryObject(holderComponent, testCase, { width: width, height: 800 })
        const page = createTemporaryObject(pageComponent, holder, { model: model })
        tryVerify(() => model.loaded)
        waitForRendering(page)
        return page
    }

    function clickTab(page, key) {
        const tab = findChild(page, "presetTab_" + key)
        verify(tab, key)
        mouseClick(tab)
        tryCompare(page.model, "selectedTabKey", key)
    }

    function test_theTabsShowTheirContent_data() {
        return [{ tag: "800", width: 800 }, { tag: "1280", width: 1280 }]
    }
    function test_theTabsShowTheirContent(data) {
        const page = openPage(data.width, fixture.page(false))
        compare(findChild(page, "presetTitle").text, "Push-up")
        const selector = findChild(page, "presetTabSelector")
        verify(selector && selector.visible, "four tabs show the selector")
        fuzzyCompare(findChild(page, "presetTab_instructions").width, selector.width / 4, 1)
        tryVerify(() => findChild(page, "guideCard2") !== null, 2000, "the guide in three cards")
        shoot(page, "preset-guide-" + data.tag + ".png")

        clickTab(page, "progressions")
        tryVerify(() => findChild(page, "progressionCard2") !== null)
        shoot(page, "preset-progressions-" + data.tag + ".png")
        findChild(page, "progressionLink1").clicked()
        compare(fixture.copied[fixture.copied.length - 1], "https://app.test/content/exercises/push-up?progression=incline")

        clickTab(page, "commonMistakes")
        tryVerify(() => findChild(page, "presetCommonMistakes") !== null)
        shoot(page, "preset-mistakes-" + data.tag + ".png")
    }

    function test_aPrivatePresetOfAnotherOrganisationShowsOnlyTheAccessText() {
        const page = openPage(800, fixture.foreignPage())
        verify(findChild(page, "presetNoAccess").visible)
        verify(!findChild(page, "presetContent").visible)
        compare(findChild(page, "presetTitle").text, "Private row")
        compare(page.model.menu.length, 2)
    }

    function test_theRunningWorkoutsControlsFloatOverThePage() {
        const model = fixture.page(true, "incline")
        const page = openPage(800, model)
        compare(findChild(page, "presetPageWorkoutControls"), null, "no workout: nothing floats")
        // A workout started while the page is open makes the controls appear.
        fixture.startWorkout()
        let controls = null
        tryVerify(() => (controls = findChild(page, "presetPageWorkoutControls")) !== null && controls.visible)
        tryCompare(model, "bottomSpacerHeight", 180)
        tryCompare(model, "selectedTabKey", "progressions")
        tryVerify(() => findChild(page, "presetContent").contentY > 0, 2000, "the list scrolled towards the incline card")
        const play = findChild(controls, "play")
        tryVerify(() => play.visible && play.enabled)
        wait(250)
        mouseClick(play)
        const done = findChild(controls, "done")
        tryVerify(() => done.visible && done.enabled)
        wait(250)
        mouseClick(done)
        tryCompare(fixture, "completedSets", 1, 2000, "the set logged on the page reaches the workout")
        shoot(page, "preset-from-workout-800.png")
    }
}
