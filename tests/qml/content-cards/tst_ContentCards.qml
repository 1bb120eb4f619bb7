import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards
import Movara.Testing

TestCase {
    id: testCase
    name: "ContentCards"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    ContentCardsFixture { id: fixture }

    SignalSpy { id: editorSpy; target: ContentCards; signalName: "routineEditorRequested" }
    SignalSpy { id: routineSpy; target: ContentCards; signalName: "routineRequested" }

    Component { id: routineCard; RoutinePreviewItemHorizontal { width: 500 } }
    Component { id: avatars; AssignedUsersAvatars {} }
    Component { id: usersList; AssignedUsersList { width: 400 } }
    Component { id: presetRow; PresetListItem { width: 500; opensPage: false } }
    Component {
        id: presetRowWithOwnChips
        PresetListItem {
            width: 500
            opensPage: false
            tagChips: [ Text { objectName: "ownChip"; text: "Own" } ]
        }
    }
    Component { id: programCard; ProgramPreviewCardNew { width: 400 } }
    Component { id: slider; RoutineCardSlider { width: 900 } }

    function init() {
        editorSpy.clear()
        routineSpy.clear()
        KitServices.isCoachingPlatform = true
    }

    function cleanup() {
        KitServices.isCoachingPlatform = false
    }

    function ids(n) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push("u" + i)
        return list
    }

    function test_idOnlyCardShowsItsPlaceholderThenTheRoutineOrCollapses_data() {
        return [
            { tag: "found", id: "r1", answer: { id: "r1", name: "Legs" }, height: 140 },
            { tag: "empty answer", id: "r2", answer: null, height: 0 },
        ]
    }
    function test_idOnlyCardShowsItsPlaceholderThenTheRoutineOrCollapses(data) {
        var card = createTemporaryObject(routineCard, testCase, { routineId: data.id })
        verify(fixture.askedRoutines.indexOf(data.id) >= 0)
        compare(card.model.state, RoutinePreviewViewModel.Placeholder)
        compare(card.height, 140)
        fixture.answerRoutine(data.id, data.answer)
        tryCompare(card, "height", data.height)
        compare(card.visible, data.height > 0)
        if (data.answer)
            tryCompare(findChild(card, "routineName"), "text", "Legs")
    }

    function test_noRoutineAndNoIdIsARestDayOfFullHeight() {
        var card = createTemporaryObject(routineCard, testCase)
        compare(card.height, 140)
        tryVerify(() => findChild(card, "restDayText") !== null)
        compare(findChild(card, "restDayText").text, "Rest Day")
    }

    function test_coachMenuEntriesOpenTheEditorOrThePreview_data() {
        return [
            { tag: "edit", entry: "routineMenuEdit", duplicating: false },
            { tag: "duplicate", entry: "routineMenuDuplicate", duplicating: true },
            { tag: "preview", entry: "routineMenuPreview", preview: true },
        ]
    }
    function test_coachMenuEntriesOpenTheEditorOrThePreview(data) {
        var routine = ContentCards.routineFromJson({ id: "r7", name: "Push" })
        var card = createTemporaryObject(routineCard, testCase, { routine: routine, isCoachView: true })
        var button = findChild(card, "routineMenuButton")
        mouseClick(button)
        var entry = findChild(card, data.entry)
        tryVerify(() => entry.visible && entry.height > 0)
        mouseClick(entry)
        if (data.preview) {
            compare(routineSpy.count, 1)
            compare(editorSpy.count, 0)
        } else {
            compare(editorSpy.count, 1)
            compare(editorSpy.signalArguments[0][0], "r7")
            compare(editorSpy.signalArguments[0][1], data.duplicating)
        }
    }

    function test_aTapOnTheAvatarsDoesNotOpenTheRoutine() {
        var routine = ContentCards.routineFromJson({ id: "r8", name: "Pull", assignedUserIds: ["u1", "u2"] })
        var card = createTemporaryObject(routineCard, testCase, { routine: routine, isCoachView: true })
        var row = findChild(card, "routineAssignedUsers")
        tryVerify(() => row.visible && row.width > 0)
        mouseClick(row)
        compare(routineSpy.count, 0)
        mouseClick(card, 60, 60)
        compare(routineSpy.count, 1)
        compare(routineSpy.signalArguments[0][0].id, "r8")
    }

    function test_coachFormHidesAvatarsOffTheCoachingPlatform() {
        KitServices.isCoachingPlatform = false
        var routine = ContentCards.routineFromJson({ id: "r9", name: "Core", assignedUserIds: ["u1"] })
        var card = createTemporaryObject(routineCard, testCase, { routine: routine, isCoachView: true })
        verify(!findChild(card, "routineAssignedUsers").visible)
        verify(!findChild(card, "routineDate").visible, "neither editedAt nor createdAt")
    }

    function test_avatarRowWidthAndMoreCircle_data() {
        return [
            { tag: "one", count: 1, width: 24, more: "" },
            { tag: "three", count: 3, width: 56, more: "" },
            { tag: "four", count: 4, width: 72, more: "+1" },
            { tag: "twelve", count: 12, width: 72, more: "+9" },
        ]
    }
    function test_avatarRowWidthAndMoreCircle(data) {
        var row = createTemporaryObject(avatars, testCase, { userIds: ids(data.count), size: 24, spacing: 16 })
        compare(row.width, data.width)
        var more = findChild(row, "moreUsers")
        compare(more.visible, data.more.length > 0)
        if (more.visible)
            compare(findChild(more, "moreText").text, data.more)
    }

    function test_theDialogListsEveryAssignedUserUnderTheirCount() {
        fixture.setUser("u0", { uid: "u0", username: "Ann" })
        var row = createTemporaryObject(avatars, testCase, { userIds: ids(4), showDialogOnTap: true })
        compare(row.dialog, null, "the list is made at the first tap")
        mouseClick(row)
        verify(row.dialog !== null)
        tryCompare(row.dialog, "opened", true)
        compare(findChild(row.dialog.header, "assignedUsersDialogTitle").text, "Assigned Users (4)")
        var list = findChild(row.dialog.contentItem, "assignedUsersDialogList")
        compare(list.model.rowCount(), 4)
        mouseClick(findChild(row.dialog.footer, "assignedUsersDialogClose"))
        tryCompare(row.dialog, "visible", false)
        const first = row.dialog
        mouseClick(row)
        tryCompare(row.dialog, "opened", true)
        compare(row.dialog, first, "a second tap opens the same list")
        row.dialog.close()
        tryCompare(row.dialog, "visible", false)
    }

    function test_listShowsTenRowsThenTheRest_data() {
        return [
            { tag: "ten", count: 10, dividers: 9, more: "" },
            { tag: "eleven", count: 11, dividers: 10, more: "... 1 more" },
            { tag: "none", count: 0, dividers: 0, more: "" },
        ]
    }
    function test_listShowsTenRowsThenTheRest(data) {
        var list = createTemporaryObject(usersList, testCase, { userIds: ids(data.count), showHeader: true })
        var box = findChild(list, "assignedUsersBox")
        function countDividers(item) {
            var n = item.objectName === "assignedUserDivider" && item.visible ? 1 : 0
            for (var j = 0; j < item.children.length; ++j)
                n += countDividers(item.children[j])
            return n
        }
        compare(list.model.rowCount(), Math.min(data.count, 10))
        compare(countDividers(box), data.dividers)
        compare(findChild(list, "assignedUsersMore").visible, data.more.length > 0)
        compare(findChild(list, "assignedUsersMore").text, data.more)
        compare(findChild(list, "assignedUsersEmpty").visible, data.count === 0)
        compare(findChild(list, "assignedUsersHeader").text, data.count + " Assigned users")
        verify(!findChild(list, "assignedUsersEdit").visible, "no edit button without canEdit")
    }

    function test_aDisabledPresetRowTakesNoTap_data() {
        return [
            { tag: "enabled", disableTap: false, taps: 1 },
            { tag: "disabled", disableTap: true, taps: 0 },
        ]
    }
    function test_aDisabledPresetRowTakesNoTap(data) {
        var preset = ContentCards.presetFromJson({ id: "x1", name: "Squat", progressionCount: 3 })
        var row = createTemporaryObject(presetRow, testCase, { preset: preset, disableTap: data.disableTap })
        var spy = createTemporaryObject(signalSpy, testCase, { target: row, signalName: "presetTapped" })
        mouseClick(row, row.width / 2, row.height / 2)
        compare(spy.count, data.taps)
        compare(findChild(row, "presetProgressions").text, "3 Progressions")
    }

    function test_aTapOnTheTagsOpensThePresetAndADragScrollsThem_data() {
        return [
            { tag: "enabled", disableTap: false, taps: 1 },
            { tag: "disabled", disableTap: true, taps: 0 },
        ]
    }
    function test_aTapOnTheTagsOpensThePresetAndADragScrollsThem(data) {
        // The tags scroll sideways and so take the press: a tap on them was lost to the row under them.
        var preset = ContentCards.presetFromJson({ id: "x3", name: "Row", equipment: ["Bench", "Barbell", "Rack", "Plates", "Band", "Box"] })
        var row = createTemporaryObject(presetRow, testCase, { width: 360, preset: preset, disableTap: data.disableTap })
        var spy = createTemporaryObject(signalSpy, testCase, { target: row, signalName: "presetTapped" })
        var tags = findChild(row, "presetTags")
        tryVerify(function() { return tags.contentWidth > tags.width })
        mouseClick(tags, 10, tags.height / 2)
        compare(spy.count, data.taps)
        mouseDrag(tags, tags.width - 10, tags.height / 2, -120, 0)
        tryVerify(function() { return tags.contentX > 0 })
        compare(spy.count, data.taps, "a drag scrolls and opens nothing")
    }

    function test_aPresetRowShowsThePresetsTagsUnlessGivenChips() {
        var preset = ContentCards.presetFromJson({ id: "x2", name: "Row", muscleGroups: ["Lat"], equipment: ["Bench"] })
        var row = createTemporaryObject(presetRow, testCase, { preset: preset })
        var tags = findChild(row, "presetTags")
        tryVerify(function() { var f = findChild(tags, "presetMuscleFigure"); return f.item && f.item.cardCount === 1 })
        compare(findChild(tags, "presetTagChip").label, "Bench")

        var own = createTemporaryObject(presetRowWithOwnChips, testCase, { preset: preset })
        verify(findChild(own, "ownChip").visible)
        verify(!findChild(findChild(own, "presetTags"), "presetMuscleFigure").visible)
    }

    function test_programCardStandsUprightBelowTheMediumBreakpoint_data() {
        return [
            { tag: "1199", width: 1199, height: 360, privateShown: true },
            { tag: "1200", width: 1200, height: 200, privateShown: false },
        ]
    }
    function test_programCardStandsUprightBelowTheMediumBreakpoint(data) {
        var program = ContentCards.programFromJson({ id: "p1", name: "Pull-up", scheduleIds: ["s1"], lectureIds: ["a", "b", "c"] })
        var card = createTemporaryObject(programCard, testCase, { program: program, windowWidth: data.width })
        compare(card.height, data.height)
        compare(findChild(card, "privateBadge").visible, data.privateShown)
    }

    function test_aCardWithoutAProgramSaysSo() {
        var card = createTemporaryObject(programCard, testCase)
        verify(findChild(card, "programNotFound").visible)
        verify(!findChild(card, "programCard").visible)
    }

    function test_fiveRoutinesMakeThreeColumnsAndOnlyTheLastHasRightSpace() {
        var routines = []
        for (var i = 0; i < 5; ++i)
            routines.push(ContentCards.routineFromJson({ id: "r" + i, name: "Routine " + i }))
        var view = createTemporaryObject(slider, testCase, { routines: routines })
        var pages = findChild(view, "sliderPages")
        compare(pages.count, 3)
        compare(view.controller.viewportFraction, 0.6)
        tryVerify(() => findChild(view, "sliderColumn0") !== null)
        compare(findChild(view, "sliderColumn0").rightPadding, 0)
        pages.positionViewAtEnd()
        tryVerify(() => findChild(view, "sliderColumn2") !== null)
        compare(findChild(view, "sliderColumn2").rightPadding, 8)
    }

    Component { id: signalSpy; SignalSpy {} }
}
