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
    Component {
        id: listedStripComponent
        AnatomyCardStrip {
            cardColor: Theme.background05
            radius: cardHeight * 0.2
            listFont: Theme.bodySmall.font
            listColor: Theme.text
        }
    }
    Component { id: backdropComponent; Rectangle { color: Theme.background00 } }
    Component { id: tagsComponent; ExercisePresetTags { width: 600 } }
    Component {
        id: replacedTagsComponent
        ExercisePresetTags {
            width: 600
            Text { objectName: "ownTag"; text: "Own tag" }
        }
    }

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
        compare(bare.cardCount, 1)
        compare(findChild(bare, "anatomyDetailMuscle"), null)
        compare(bare.implicitWidth, 40)
        compare(findChild(bare, "anatomyDetailCard"), null)
        var strip = findChild(bare, "anatomyDetailCards")
        compare(strip.width, 40)
        compare(strip.height, 40)
        mouseClick(strip)
        var page = null
        tryVerify(function() { page = findChild(bare, "fullscreenAnatomyPage"); return page !== null && page.opened })
        compare(page.primaryMuscleGroups, ["Lat"])
        page.close()

        var none = createTemporaryObject(detailComponent, testCase, { primaryMuscleGroups: ["Calf (Soleus)"] })
        compare(none.cardCount, 0)
        compare(none.implicitWidth, 0)
    }

    // Lat and Upper Traps make two cards of 100: TORSO_BACK and TORSO_FRONT.
    function test_detailLayout_data() {
        return [
            { tag: "one row of bare cards", imageOnly: true, hideMuscleList: false, wrap: false, width: 1000,
              height: 100, rowWidth: 208 },
            { tag: "one row without lists keeps the gap under each card", imageOnly: false, hideMuscleList: true,
              wrap: false, width: 1000, height: 104, rowWidth: 208 },
            { tag: "bare cards wrapped onto lines 16 apart", imageOnly: true, hideMuscleList: false, wrap: true,
              width: 150, height: 216, rowWidth: 150 },
            { tag: "cards without lists wrapped", imageOnly: false, hideMuscleList: true, wrap: true, width: 150,
              height: 224, rowWidth: 100 }
        ]
    }
    function test_detailLayout(data) {
        var view = createTemporaryObject(detailComponent, testCase, {
            cardWidth: 100, cardHeight: 100, imageOnly: data.imageOnly, hideMuscleList: data.hideMuscleList,
            wrap: data.wrap, width: data.width, primaryMuscleGroups: ["Lat"], secondaryMuscleGroups: ["Upper Traps"] })
        compare(view.cardCount, 2)
        compare(view.implicitHeight, data.height)
        compare(findChild(view, "anatomyDetailMuscle"), null)
        var laidOut = findChild(view, data.imageOnly ? "anatomyDetailCards" : "anatomyDetailGrid")
        compare(laidOut.width, data.rowWidth)
    }

    // A strip given the detail view's cards draws what the view makes of items: the same size, each muscle's
    // name where the view's text stands, and the same pixels.
    function test_aStripWithListsDrawsTheDetailViewsLook_data() {
        return [
            { tag: "one line with lists", wrap: false, width: 1000, hideMuscleList: false },
            { tag: "wrapped with lists", wrap: true, width: 150, hideMuscleList: false },
            { tag: "wrapped without lists", wrap: true, width: 150, hideMuscleList: true },
            { tag: "one line from the muscle groups", wrap: false, width: 1000, hideMuscleList: false, fromGroups: true },
            { tag: "wrapped from the muscle groups", wrap: true, width: 150, hideMuscleList: false, fromGroups: true }
        ]
    }
    function test_aStripWithListsDrawsTheDetailViewsLook(data) {
        var backdrop = createTemporaryObject(backdropComponent, testCase, { width: data.width, height: 600 })
        var view = createTemporaryObject(detailComponent, backdrop, {
            cardWidth: 100, cardHeight: 100, wrap: data.wrap, width: data.width, hideMuscleList: data.hideMuscleList,
            primaryMuscleGroups: ["Lat"], secondaryMuscleGroups: ["Upper Traps"] })
        var figure = data.fromGroups ? { primaryMuscleGroups: ["Lat"], secondaryMuscleGroups: ["Upper Traps"],
                                         female: false, dark: view.theme.dark }
                                     : { cards: view.cards }
        var strip = createTemporaryObject(listedStripComponent, backdrop, Object.assign({
            cardWidth: 100, cardHeight: 100, wrap: data.wrap, width: data.width, hideMuscleList: data.hideMuscleList,
            y: 300 }, figure))
        strip.height = strip.implicitHeight
        view.height = view.implicitHeight
        compare(strip.documents.length, 2)
        compare(strip.implicitHeight, view.implicitHeight)
        compare(strip.implicitWidth, view.implicitWidth)

        var texts = []
        var grid = findChild(view, "anatomyDetailGrid")
        tryVerify(function() { return grid.height > 0 })
        if (!data.hideMuscleList)
            tryVerify(function() { return findChild(view, "anatomyDetailMuscle") !== null })
        for (var c = 0; c < grid.children.length; ++c) {
            var column = grid.children[c]
            for (var r = 0; r < column.children.length; ++r) {
                var row = column.children[r]
                if (row.objectName === "anatomyDetailMuscle")
                    texts.push({ text: row.modelData.text, box: row.children[1].mapToItem(view, 0, 0) })
            }
        }
        var placed = strip.placedMuscles
        compare(placed.length, texts.length)
        verify(data.hideMuscleList ? placed.length === 0 : placed.length >= 2, "Lat and Upper Traps under the back")
        for (var i = 0; i < placed.length; ++i) {
            compare(placed[i].text, texts[i].text)
            compare(placed[i].box.x, texts[i].box.x, texts[i].text)
            compare(placed[i].box.y, texts[i].box.y, texts[i].text)
        }

        // The cards and dots to the pixel; the names within their glyphs' antialiasing, which a text item
        // draws straight onto the ground and the strip onto its own picture.
        waitForRendering(backdrop)
        var image = grabImage(backdrop)
        var worst = 0
        for (var y = 0; y < view.height; ++y)
            for (var x = 0; x < data.width; ++x) {
                var drawn = image.pixel(x, y + 300)
                var made = image.pixel(x, y)
                worst = Math.max(worst, Math.abs(drawn.r - made.r), Math.abs(drawn.g - made.g), Math.abs(drawn.b - made.b))
            }
        verify(worst < 0.2, "the strip differs from the view by " + worst)
    }

    // Strips of one figure share its cards; a strip given other groups shows their cards at once.
    function test_aStripFollowsItsMuscleGroups() {
        var lat = createTemporaryObject(detailComponent, testCase, { primaryMuscleGroups: ["Lat"] })
        var chest = createTemporaryObject(detailComponent, testCase, { primaryMuscleGroups: ["Chest"] })
        var groups = { cardWidth: 100, cardHeight: 100, female: false, dark: lat.theme.dark, primaryMuscleGroups: ["Lat"] }
        var first = createTemporaryObject(listedStripComponent, testCase, groups)
        var second = createTemporaryObject(listedStripComponent, testCase, groups)
        compare(first.documents, lat.cards.map(function(card) { return card.document }))
        compare(second.documents, first.documents)
        compare(first.placedMuscles.map(function(line) { return line.text }), ["Lat"])
        var height = first.implicitHeight
        first.primaryMuscleGroups = ["Chest"]
        compare(first.documents, chest.cards.map(function(card) { return card.document }))
        compare(first.placedMuscles.map(function(line) { return line.text }),
                chest.cards[0].muscles.map(function(muscle) { return muscle.text }))
        verify(first.documents[0] !== second.documents[0], "the other strip keeps its figure")
        first.secondaryMuscleGroups = ["Lat"]
        verify(first.placedMuscles.length > 1, "a secondary group adds its line")
        first.cards = lat.cards
        compare(first.documents, second.documents, "cards given later replace the groups' figure")
        compare(first.implicitHeight, height)
    }

    function test_aStripWithListsIsTappedAndReadLineByLine() {
        var view = createTemporaryObject(detailComponent, testCase, { primaryMuscleGroups: ["Lat"] })
        var strip = createTemporaryObject(listedStripComponent, testCase, {
            cardWidth: 100, cardHeight: 100, cards: view.cards })
        strip.width = strip.implicitWidth
        strip.height = strip.implicitHeight
        var taps = 0
        strip.tapped.connect(function() { ++taps })
        mouseClick(strip, 50, 50)
        compare(taps, 1)
        mouseClick(strip, 50, strip.height - 4)
        compare(taps, 2, "the list is part of the card's tap area")
        compare(strip.placedMuscles.map(function(line) { return line.text }), ["Lat"])
        strip.hideMuscleList = true
        compare(strip.placedMuscles.length, 0, "a hidden list has no lines to read")
        compare(strip.implicitHeight, 104)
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
        // The page lays its column out anew for the cards before a click finds the box where it shows.
        waitForRendering(page)

        var box = findChild(page, "useFemaleAssets")
        mouseClick(box)
        verify(box.checked)
        verify(page.model.female)
        verify(findChild(page, "selectionAnatomyView").female)
        if (fixture.screenshotDir.length > 0) {
            // The box's tick is drawn in over a short animation.
            wait(400)
            waitForRendering(page)
            grabImage(page).save(fixture.screenshotDir + "/anatomy-selection-female.png")
        }
    }

    function presetTagTexts(tags) {
        var texts = []
        var row = findChild(tags, "presetComputedTags")
        for (var i = 0; i < row.children.length; ++i)
            if (row.children[i].objectName === "presetTagChip")
                texts.push(row.children[i].label)
        return texts
    }

    function test_presetTags_data() {
        return [
            { tag: "all lists empty", preset: { muscleGroups: [], secondaryMuscleGroups: [],
                primaryStretchedMuscleGroups: [], secondaryStretchedMuscleGroups: [], equipment: [], abilities: [],
                isPushing: false }, figure: false, chips: [] },
            { tag: "lists absent, pulling", preset: { isPushing: false }, figure: false, chips: ["Pulling"] },
            { tag: "lists absent, static and pushing, with tags", preset: { isStatic: true, isPushing: true,
                tags: ["Core"] }, figure: false, chips: ["Static", "Pushing", "Core"] },
            { tag: "stretched only", preset: { primaryStretchedMuscleGroups: ["Hamstrings"], equipment: ["Bench"],
                abilities: ["Balance"] }, figure: true, chips: ["Bench", "Balance"] },
            { tag: "stored preset as text", preset: JSON.stringify({ id: "p1", name: "Row", muscleGroups: ["Lat"],
                equipment: [] }), figure: true, chips: [] }
        ]
    }
    function test_presetTags(data) {
        var tags = createTemporaryObject(tagsComponent, testCase, { preset: data.preset })
        var figure = findChild(tags, "presetMuscleFigure")
        compare(figure.visible, data.figure)
        if (data.figure) {
            tryVerify(function() { return figure.item !== null && figure.item.cardCount === 1 })
            compare(figure.item.width, 40)
        }
        compare(presetTagTexts(tags), data.chips)
        compare(tags.implicitWidth === 0, !data.figure && data.chips.length === 0)
    }

    function test_presetTagsGivenItemsShowThemAndReadNothingFromThePreset() {
        var tags = createTemporaryObject(replacedTagsComponent, testCase, {
            preset: { muscleGroups: ["Lat"], equipment: ["Bench"] } })
        verify(tags.replaced)
        verify(findChild(tags, "ownTag").visible)
        verify(!findChild(tags, "presetComputedTags").visible)
        compare(Object.keys(tags.look).length, 0)
        verify(tags.implicitWidth > 0)
    }

    function test_screenshots_data() {
        return [ { tag: "40", size: 40 }, { tag: "100", size: 100 }, { tag: "200", size: 200 } ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        // On the page's own background: a grab keeps what lies outside the cards transparent.
        var backdrop = createTemporaryObject(backdropComponent, testCase, { width: 1200 })
        var view = createTemporaryObject(detailComponent, backdrop, {
            cardWidth: data.size, cardHeight: data.size, hideMuscleList: data.size < 100, imageOnly: data.size === 40,
            wrap: true, width: 1200,
            primaryMuscleGroups: ["Lat", "Quadrizeps"], secondaryMuscleGroups: ["Upper Traps", "Abs"],
            primaryStretchedMuscleGroups: ["Hamstrings"] })
        view.height = view.implicitHeight
        backdrop.height = view.height
        waitForRendering(backdrop)
        grabImage(backdrop).save(fixture.screenshotDir + "/anatomy-detail-" + data.tag + ".png")
    }
}
