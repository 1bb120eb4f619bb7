import QtQuick
import QtTest
import Movara.Shared
import Movara.AnatomySelectionPage
import Movara.Testing

TestCase {
    id: testCase
    name: "AnatomyDrawings"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    // Only for the folder of the screenshot cases.
    RoutinePageFixture { id: fixture }

    Component { id: selectionPageComponent; AnatomySelectionPage { width: 1280; height: 900 } }
    Component { id: stripComponent; AnatomyView { width: 360; femaleOverride: false } }
    Component { id: detailComponent; AnatomyDetailView { femaleOverride: false } }

    function openFullscreen(strip) {
        mouseClick(findChild(strip, "anatomyStripTap"))
        var page = null
        tryVerify(function() { page = findChild(strip, "fullscreenAnatomyPage"); return page !== null && page.opened })
        return page
    }

    // The chips are the flow's own children, not objects below the tab page.
    function chipNamed(tabPage, name) {
        var flow = findChild(tabPage, "selectorChips")
        for (var i = 0; i < flow.children.length; ++i)
            if (flow.children[i].objectName === "chip_" + name)
                return flow.children[i]
        return null
    }

    function test_theFullscreenFiguresListTheMusclesInTheirBlocks() {
        var strip = createTemporaryObject(stripComponent, testCase, {
            primaryMuscleGroups: ["Lat", "Bicep"], secondaryMuscleGroups: ["Bicep", "Rear Delts"],
            primaryStretchedMuscleGroups: ["Chest"] })
        var page = openFullscreen(strip)
        var body = page.contentItem
        verify(findChild(body, "fullscreenFiguresBody").visible)
        compare(findChild(body, "fullscreenRoutineName").text, "")
        verify(findChild(body, "trainedBlock").visible)
        verify(findChild(body, "blockGap").visible)
        verify(findChild(body, "stretchedBlock").visible)
        compare(page.trainedChips.length, 3)
        compare(page.trainedChips[1].text, "Bicep")
        verify(page.trainedChips[1].primary)
        verify(!page.trainedChips[2].primary)
        compare(page.stretchedChips.length, 1)
        verify(page.frontDocument.indexOf("fill:") >= 0)
        mouseClick(findChild(body, "fullscreenClose"))
        tryVerify(function() { return findChild(strip, "fullscreenAnatomyPage") === null })
    }

    function test_withoutMusclesTheFullscreenFiguresShowNoBlockNorGap() {
        var strip = createTemporaryObject(stripComponent, testCase, {})
        var page = openFullscreen(strip)
        verify(findChild(page.contentItem, "fullscreenFront").visible)
        verify(!findChild(page.contentItem, "trainedBlock").visible)
        verify(!findChild(page.contentItem, "blockGap").visible)
        verify(!findChild(page.contentItem, "stretchedBlock").visible)
        page.close()
    }

    function test_detailCardsFollowTheRegionsOfTheFirstNames() {
        var view = createTemporaryObject(detailComponent, testCase, {
            cardWidth: 100, cardHeight: 100, primaryMuscleGroups: ["Lat"], secondaryMuscleGroups: ["Upper Traps"] })
        compare(view.cards.length, 2)
        compare(view.cards[0].view, "TORSO_BACK")
        compare(view.cards[1].view, "TORSO_FRONT")
        compare(view.cards[0].muscles.length, 2)
        compare(view.cards[0].muscles[0].text, "Lat")
        var card = findChild(view, "anatomyDetailCard")
        compare(card.radius, 20)
        tryVerify(function() { return findChild(view, "anatomyDetailMuscle") !== null })

        var bare = createTemporaryObject(detailComponent, testCase, {
            cardWidth: 40, cardHeight: 40, imageOnly: true, primaryMuscleGroups: ["Lat"] })
        compare(bare.cards.length, 1)
        compare(findChild(bare, "anatomyDetailMuscle"), null)
        compare(bare.implicitWidth, 40)

        var none = createTemporaryObject(detailComponent, testCase, { primaryMuscleGroups: ["Calf (Soleus)"] })
        compare(none.cards.length, 0)
        compare(none.implicitWidth, 0)
    }

    function test_theSelectionPagePicksGroupsPerCategoryOnTheSheet() {
        var page = createTemporaryObject(selectionPageComponent, testCase)
        compare(findChild(page, "anatomySelectionTitle").text, "Anatomy Selection")
        mouseClick(findChild(page, "selectMuscleGroups"))
        var sheet = findChild(page, "muscleGroupSelectorSheet")
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "selectorTitle").text, "Muscle Groups Selection")

        var primary = findChild(sheet.contentItem, "selectorPage_primary")
        var chest = chipNamed(primary, "Chest")
        verify(chest)
        mouseClick(chest)
        tryCompare(page.model, "primaryMuscleGroups", ["Chest"])
        tryVerify(function() { return chipNamed(primary, "Chest").highlighted })

        mouseClick(findChild(sheet.contentItem, "selectorTab_secondary"))
        var secondary = findChild(sheet.contentItem, "selectorPage_secondary")
        tryVerify(function() { return secondary.visible })
        mouseClick(chipNamed(secondary, "Chest"))
        tryCompare(page.model, "secondaryMuscleGroups", ["Chest"])
        compare(page.model.primaryMuscleGroups, ["Chest"])

        sheet.close()
        tryCompare(sheet, "visible", false)
        var detail = findChild(page, "selectionDetailView")
        tryVerify(function() { return detail.cards.length === 1 })

        mouseClick(findChild(page, "useFemaleAssets"))
        verify(page.model.female)
        verify(findChild(page, "selectionAnatomyView").female)
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(page)
            grabImage(page).save(fixture.screenshotDir + "/anatomy-selection-female.png")
        }
    }

    function test_screenshots_data() {
        return [ { tag: "40", size: 40 }, { tag: "100", size: 100 }, { tag: "200", size: 200 } ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var view = createTemporaryObject(detailComponent, testCase, {
            cardWidth: data.size, cardHeight: data.size, hideMuscleList: data.size < 100, imageOnly: data.size === 40,
            wrap: true, width: 1200,
            primaryMuscleGroups: ["Lat", "Quadrizeps"], secondaryMuscleGroups: ["Upper Traps", "Abs"],
            primaryStretchedMuscleGroups: ["Hamstrings"] })
        view.height = view.implicitHeight
        waitForRendering(view)
        grabImage(view).save(fixture.screenshotDir + "/anatomy-detail-" + data.tag + ".png")
    }
}
