import QtQuick
import QtTest
import Movara.Shared
import Movara.AbilityConfigPage

// The ability configuration editors as the settings cards place them: taps reach their view models and
// what the records hold reaches the pills, the cards and the dialogs.
TestCase {
    id: testCase
    name: "AbilityConfigGallery"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    Component { id: galleryComponent; AbilityConfigGallery { width: 1280; height: 900 } }

    function openGallery() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        // The cards take their heights over a few frames (wrapping pills and chips); a press before they
        // settle lands on a card that is still moving down.
        const program = findChild(gallery, "programCard")
        const injury = findChild(gallery, "injuryCard")
        tryVerify(() => program.y >= injury.y + injury.height && findChild(gallery, "combinedCard").height > 400)
        return gallery
    }

    function topDialog(gallery) {
        tryVerify(() => gallery.gallery.dialogs.count > 0)
        const host = findChild(gallery, "kitDialogHost")
        tryCompare(host.dialog, "opened", true)
        return host
    }

    function closeTop(gallery, value) {
        const host = topDialog(gallery)
        const count = gallery.gallery.dialogs.count
        gallery.gallery.dialogs.close(host.dialogId, value)
        tryCompare(gallery.gallery.dialogs, "count", count - 1)
        // A press while the closed dialog's popup is still going away would reach that popup.
        if (count === 1)
            tryVerify(() => findChild(gallery, "kitDialogHost") === null)
    }

    function scrollTo(gallery, item) {
        const flickable = findChild(gallery, "galleryFlickable")
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.min(top, flickable.contentHeight - flickable.height)
    }

    // A tap in the middle of a pill or step of the painted prescription.
    function clickPart(pills, name) {
        const box = pills.partRect(name)
        verify(box.width > 0, name + " is shown")
        mouseClick(pills, box.x + box.width / 2, box.y + box.height / 2)
    }

    function test_restStepsReachThePill() {
        const gallery = openGallery()
        const pills = findChild(findChild(gallery, "phaseCard"), "abilityPrescriptionConfig")
        compare(pills.restText, "01:30")
        clickPart(pills, "restUp")
        compare(pills.restText, "01:40")
        clickPart(pills, "restDown")
        clickPart(pills, "restDown")
        compare(pills.restText, "01:20")
    }

    function test_cancelledRepRangeDialogKeepsThePill() {
        const gallery = openGallery()
        const card = findChild(gallery, "phaseCard")
        const pills = findChild(card, "abilityPrescriptionConfig")
        compare(pills.repRangeText, "6-10 Reps (20-30 Sec.)")
        clickPart(pills, "repRangePill")
        const host = topDialog(gallery)
        const field = findChild(host.dialog.contentItem, "repRangeField")
        verify(field !== null)
        field.forceActiveFocus()
        field.selectAll()
        keyClick("3")
        tryCompare(field, "text", "3")
        closeTop(gallery, false)
        compare(pills.repRangeText, "6-10 Reps (20-30 Sec.)")
    }

    function test_injuryOverrideAsksAndThenOffersExcludeAgain() {
        const gallery = openGallery()
        const card = findChild(gallery, "injuryCard")
        // The card lies below the first screen of the gallery; a scroll past the end would rebound, and a
        // rebounding list takes the next press for itself.
        scrollTo(gallery, card)
        const include = findChild(card, "includeAnyway")
        mouseClick(include)
        compare(topDialog(gallery).dialog.header.text, "Train despite injury?")
        closeTop(gallery, true)
        tryVerify(() => findChild(card, "excludeAgain") !== null)
        // A press right after a kit dialog closed reaches its popup on the way out: the signal stands in.
        findChild(card, "excludeAgain").clicked()
        tryVerify(() => findChild(card, "includeAnyway") !== null)
        compare(gallery.gallery.dialogs.count, 0)
    }

    function test_editOpensTheSheetWithTheLibrary() {
        const gallery = openGallery()
        const edit = findChild(gallery, "editSelection")
        scrollTo(gallery, edit)
        mouseClick(edit)
        const host = topDialog(gallery)
        const library = findChild(host.dialog.contentItem, "selectFromLibrary")
        verify(library !== null)
        verify(library.visible)
        mouseClick(library)
        tryCompare(gallery.gallery.dialogs, "count", 2)
        // Popups left open would outlive the gallery in the window's overlay.
        closeTop(gallery, null)
        closeTop(gallery, null)
    }

    function test_sliderPressWritesTheTotal() {
        const gallery = openGallery()
        const section = findChild(gallery, "weeklyVolumeSection")
        verify(findChild(section, "weeklyVolumeSlider").enabled)
        compare(findChild(section, "weeklyVolumeHeader").text, "2 sets per week (8 over 4 weeks)")
        const slider = findChild(section, "weeklyVolumeSlider")
        mouseClick(slider, slider.leftPadding + 1, slider.height / 2)
        tryCompare(findChild(section, "weeklyVolumeHeader"), "text", "0 sets per week (0 over 4 weeks)")
    }

    function test_programAbilityOptionsReachTheirModel() {
        const gallery = openGallery()
        const card = findChild(gallery, "programAbilitySelectionCard")
        scrollTo(gallery, card)
        // Look the rows up through the list, which holds only the current ones.
        const rows = findChild(card, "programOptions")
        const option = index => rows.itemAt(index)
        const remove = index => findChild(rows.itemAt(index), "removeOption_" + index)
        // The chosen Pull Up is the only one: tapping Chin Up asks whether to add it or to replace.
        mouseClick(option(1))
        const host = topDialog(gallery)
        compare(host.title, "Add Chin Up additionally to current selection or replace current selection?")
        closeTop(gallery, false)
        tryVerify(() => option(1).selected && !option(0).selected)
        verify(remove(3).visible)
        const kept = remove(0)
        verify(kept === null || !kept.visible, "a row the user did not add offers no removal")
        scrollTo(gallery, remove(3))
        mouseClick(remove(3))
        tryCompare(rows, "count", 3)
    }

    // The library is offered by a drawn place: untouched it makes no button, and a tap on it opens the
    // library, its button made as it is pointed at.
    function test_theLibraryPlaceOpensTheLibrary() {
        const gallery = openGallery()
        const card = findChild(gallery, "programAbilitySelectionCard")
        const place = findChild(card, "addExerciseFromLibrary")
        verify(place.visible, "the selection offers the library")
        scrollTo(gallery, place)
        compare(place.made, null, "an untouched place is drawn, not made")
        mouseMove(place)
        tryVerify(() => place.made !== null, 2000, "pointing at it makes the button")
        mouseClick(place)
        const host = topDialog(gallery)
        compare(gallery.gallery.dialogs.count, 1, "the tap opens the library")
        closeTop(gallery, null)
    }
}
