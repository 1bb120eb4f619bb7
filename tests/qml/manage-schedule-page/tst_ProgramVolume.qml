import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage

// The program volume views on a made-up program: the drop-downs reach their model and its choice comes back
// to both drop-downs, a tapped muscle group opens the heat map's sheet, and the routine view fills in once
// its count has come in.
TestCase {
    id: testCase
    name: "ProgramVolume"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    Component { id: galleryComponent; ProgramVolumeGallery { width: 1280; height: 900 } }

    function dropDown(view, name) {
        return findChild(findChild(view, name), "dropdown")
    }

    // Until it is pressed a drop-down is its face; pressed, the box is made as tall with its list open, and
    // the entry tapped in the list is chosen. Returns the box.
    function choose(view, name, index) {
        const field = findChild(view, name)
        compare(field.item, null)
        const face = findChild(field, "dropdown")
        const faceHeight = face.height
        verify(faceHeight > 0)
        mouseClick(face)
        tryVerify(() => field.item !== null)
        const box = findChild(field.item, "dropdown")
        // The box takes the face's place without moving the row.
        compare(box.height, faceHeight)
        tryCompare(box.popup, "opened", true)
        mouseClick(findChild(field.item, "dropdownList").itemAtIndex(index))
        tryCompare(box.popup, "visible", false)
        return box
    }

    function test_weeklyVolumePicksTheCurrentPhase() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const heatmap = findChild(gallery, "heatmapView")
        verify(heatmap.visible)
        const phase = dropDown(heatmap, "phaseDropDown")
        const mode = dropDown(heatmap, "modeDropDown")
        compare(phase.displayText, "Entire Program")
        compare(mode.displayText, "Entire Volume")
        const modeBox = choose(heatmap, "modeDropDown", 1)
        compare(gallery.gallery.heatmap.modeIndex, 1)
        compare(modeBox.displayText, "Weekly Volume")
        tryCompare(phase, "displayText", "Foundation")
        const phaseBox = choose(heatmap, "phaseDropDown", 0)
        compare(phaseBox.displayText, "Entire Program")
        tryCompare(mode, "displayText", "Entire Volume")
        compare(modeBox.displayText, "Entire Volume")
    }

    function test_aDropDownReachedByFocusTakesTheKeys() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const heatmap = findChild(gallery, "heatmapView")
        const field = findChild(heatmap, "modeDropDown")
        findChild(field, "dropdown").forceActiveFocus()
        tryVerify(() => field.item !== null)
        const box = findChild(field.item, "dropdown")
        tryVerify(() => box.activeFocus)
        // Arrows step through the entries without opening the list.
        keyClick(Qt.Key_Down)
        compare(gallery.gallery.heatmap.modeIndex, 1)
        compare(findChild(field.item, "dropdownList"), null)
    }

    function test_aTappedGroupOpensItsSheet() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        gallery.gallery.heatmap.anatomyState.select("Lat")
        const sheet = findChild(gallery, "programMuscleGroupSheet")
        tryCompare(sheet, "opened", true)
        const content = sheet.contentItem
        compare(findChild(content, "muscleGroupName").text, "Lat")
        tryVerify(() => findChild(content, "exerciseName") !== null && findChild(content, "exerciseName").text === "Pull Up")
        compare(findChild(content, "exerciseSets").text, "36 sets from Pull")
        sheet.close()
        tryCompare(gallery.gallery.heatmap.anatomyState, "hasSelection", false)
    }

    function test_theRoutineViewOnlyHighlights() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const view = findChild(gallery, "routineVolumeView")
        tryCompare(view, "visible", true)
        const model = gallery.gallery.routineVolume
        model.anatomyState.select("Lat")
        compare(model.anatomyState.selectedMuscleGroup, "Lat")
        compare(model.sheetOpen, false)
        // The editing page's view puts the mode drop-down first (the row places them at its next polish).
        const mode = findChild(view, "modeDropDown")
        const phase = findChild(view, "phaseDropDown")
        tryVerify(() => mode.mapToItem(view, 0, 0).x < phase.mapToItem(view, 0, 0).x)
    }
}
