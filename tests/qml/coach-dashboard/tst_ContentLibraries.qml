import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.CoachDashboard
import Movara.Testing

TestCase {
    id: testCase
    name: "ContentLibraries"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    ContentLibrariesFixture { id: fixture }

    Component {
        id: templatesComponent
        ExercisesTemplateTabLazy { x: 0; y: 0; width: 600; height: 500 }
    }
    Component {
        id: presetsComponent
        PresetsTabLazy { x: 0; y: 0; width: 600; height: 500 }
    }
    // A page that does not show yet, as a library's tab is made behind the one shown.
    Component {
        id: hiddenPageComponent
        Rectangle {
            property alias tab: presets.tab
            property alias view: presets
            visible: false
            width: 1000
            height: 500
            color: Theme.background00
            PresetsTabLazy { id: presets; anchors.fill: parent }
        }
    }
    Component {
        id: cachedTemplatesComponent
        ExercisesTab { x: 0; y: 0; height: 500 }
    }
    Component {
        id: routinesComponent
        RoutinesListLazyPage { x: 0; y: 0; width: 600; height: 500 }
    }
    Component {
        id: dropComponent
        DropArea {
            property var received: null
            x: 700
            y: 0
            width: 500
            height: 500
            keys: ["movara/list-row"]
            onDropped: (drop) => { received = drop.source.dragPayload; drop.accept() }
        }
    }

    function firstRowDragArea(view) {
        let proxy = null
        tryVerify(() => (proxy = findChild(view, "rowDragProxy")) !== null, 2000, "the rows are drag sources")
        return proxy.parent
    }

    function dragRight(area) {
        const y = area.height / 2
        mousePress(area, 40, y)
        for (let step = 1; step <= 20; ++step)
            mouseMove(area, 40 + step * 40, y)
        mouseRelease(area, 40 + 20 * 40, y)
    }

    // The filter sheet is made at the first tap on the filter button, opens with the view model's dialog
    // and, kept from then on, closes and opens again as the same sheet.
    function test_theFilterSheetIsMadeWhenFirstOpenedAndKept() {
        fixture.clear()
        const view = createTemporaryObject(presetsComponent, testCase, { tab: fixture.presets() })
        tryVerify(() => findChild(view, "listRows") !== null && findChild(view, "listRows").count === 1)
        compare(findChild(view, "presetFilterDialog"), null, "no sheet before the filters are opened")
        mouseClick(findChild(view, "presetFilterButton"))
        verify(view.tab.filterDialog !== null)
        let sheet = null
        tryVerify(() => (sheet = findChild(view, "presetFilterDialog")) !== null)
        tryCompare(sheet, "opened", true)
        sheet.close()
        tryCompare(view.tab, "filterDialog", null)
        tryCompare(sheet, "visible", false)
        compare(findChild(view, "presetFilterDialog"), sheet, "the closed sheet is kept")
        view.tab.openFilters()
        tryCompare(sheet, "opened", true)
        sheet.close()
        tryCompare(view.tab, "filterDialog", null)
    }

    // The filter button makes its ripple once pressed, and Space opens the filters as a tap does.
    function test_theFilterButtonAnswersThePointerAndTheKeys() {
        fixture.clear()
        const view = createTemporaryObject(presetsComponent, testCase, { tab: fixture.presets() })
        tryVerify(() => findChild(view, "listRows") !== null && findChild(view, "listRows").count === 1)
        const button = findChild(view, "presetFilterButton")
        const ripple = findChild(button, "firstTouchRipple")
        verify(ripple !== null && ripple.item === null, "an untouched button makes no ripple")
        mousePress(button, button.width / 2, button.height / 2)
        verify(ripple.item !== null, "a press shows the ripple")
        mouseRelease(button, button.width / 2, button.height / 2)
        tryVerify(() => view.tab.filterDialog !== null)
        let sheet = null
        tryVerify(() => (sheet = findChild(view, "presetFilterDialog")) !== null && sheet.opened)
        sheet.close()
        tryCompare(view.tab, "filterDialog", null)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(view.tab.filterDialog !== null, "Space opens the filters")
        tryCompare(sheet, "opened", true)
        sheet.close()
        tryCompare(view.tab, "filterDialog", null)
    }

    function test_aPickerTapHandsTheTemplateOverAndOpensNothing() {
        fixture.clear()
        const view = createTemporaryObject(templatesComponent, testCase, { tab: fixture.templatePicker() })
        const area = firstRowDragArea(view)
        mouseClick(area, 60, area.height / 2)
        tryCompare(fixture, "done", ["picked t1"])
        verify(findChild(view, "rowMenuButton") === null, "a picker's rows have no menu")
        const create = findChild(view, "newTemplateButton")
        verify(create !== null, "the create menu stays in picker mode")
    }

    function test_aDraggedTemplateArrivesAsADraggedExercise() {
        fixture.clear()
        const view = createTemporaryObject(templatesComponent, testCase, { tab: fixture.templatePicker() })
        const target = createTemporaryObject(dropComponent, testCase)
        dragRight(firstRowDragArea(view))
        tryVerify(() => target.received !== null, 2000, "dropped")
        compare(target.received.kind, "exercise")
        compare(target.received.id, "t1")
        compare(target.received.name, "Goblet Squat")
        compare(fixture.done, [], "a drag is no tap")
    }

    function test_aDraggedRoutineArrivesAsAScheduleEntry() {
        fixture.clear()
        const view = createTemporaryObject(routinesComponent, testCase, { model: fixture.draggableRoutines() })
        verify(!findChild(view, "coachingNavigationAppBar").visible, "embedded without its title bar")
        const target = createTemporaryObject(dropComponent, testCase)
        dragRight(firstRowDragArea(view))
        tryVerify(() => target.received !== null, 2000, "dropped")
        compare(target.received.workoutId, "r1")
        compare(target.received.name, "Upper Body")
    }

    function namedUnder(item, name, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            namedUnder(child, name, found);
        }
        return found;
    }

    // The presets table's columns are the tab's own, handed to a list it makes in a page that may not show
    // yet: once shown, its header shows and draws every title, and a click on the sortable one sorts.
    function test_thePresetsTableShowsItsColumnTitlesOnceShown() {
        fixture.clear()
        const page = createTemporaryObject(hiddenPageComponent, testCase, { tab: fixture.presets() })
        // Frames go by while the page is hidden.
        wait(50)
        page.visible = true
        tryVerify(() => findChild(page, "listRows") !== null && findChild(page, "listRows").count === 1)
        const header = findChild(page, "listHeader")
        const titles = namedUnder(header, "listColumnTitle", []).filter(title => title.visible)
        compare(titles.map(title => title.text), ["Name", "Created At", "Availability"])
        for (const title of titles)
            verify(title.width > 0 && title.height > 0, title.text + " has room")
        waitForRendering(page)
        const image = grabImage(header)
        const titleArea = titles[0].mapToItem(header, 0, 0, titles[2].mapToItem(titles[0], 0, 0).x + titles[2].width,
                                              titles[0].height)
        let inked = 0
        for (let y = Math.floor(titleArea.y); y < titleArea.y + titleArea.height; ++y)
            for (let x = Math.floor(titleArea.x); x < titleArea.x + titleArea.width; ++x)
                if (!Qt.colorEqual(image.pixel(x, y), page.color))
                    ++inked
        verify(inked > 300, "the titles are drawn (" + inked + " pixels)")

        const arrows = () => namedUnder(header, "listColumnArrow", []).filter(arrow => arrow.visible)
        compare(arrows().length, 3, "every column sorts")
        // The first click sorts by the name, the second flips its direction.
        mouseClick(titles[0])
        tryVerify(() => titles[0].font.bold, 2000, "the name is the sorted column")
        const direction = arrows()[0].name
        mouseClick(titles[0])
        tryVerify(() => arrows()[0].name !== direction, 2000, "a second click flips the sort")
    }

    // The selection's buttons keep their labels whole in a narrow dialog: the selection's text gives way.
    function test_theSelectionButtonsOfTheCachedTemplatesKeepTheirLabelsInANarrowList_data() {
        return [{ tag: "narrow", width: 400 }, { tag: "wide", width: 900 }];
    }
    function test_theSelectionButtonsOfTheCachedTemplatesKeepTheirLabelsInANarrowList(data) {
        const tab = fixture.cachedTemplates();
        const view = createTemporaryObject(cachedTemplatesComponent, testCase, { tab: tab, width: data.width });
        tab.toggleSelectAll();
        const bar = findChild(view, "exercisesMassActionBar");
        tryVerify(() => bar.visible);
        waitForRendering(view);
        for (const name of ["exercisesClearSelection", "exercisesDeleteSelected"]) {
            const button = findChild(view, name);
            verify(button.width >= button.implicitWidth - 0.5, name + " keeps its label's width: " + button.width + " of "
                   + button.implicitWidth);
            const place = button.mapToItem(view, 0, 0, button.width, button.height);
            verify(place.x >= 0 && place.x + place.width <= view.width + 0.5, name + " lies inside the list");
        }
        const text = findChild(view, "exercisesSelectionText");
        const textPlace = text.mapToItem(view, 0, 0, text.width, text.height);
        const clear = findChild(view, "exercisesClearSelection").mapToItem(view, 0, 0);
        verify(textPlace.x + textPlace.width <= clear.x + 0.5, "the selection's text ends before the buttons");
    }
}
