import QtQuick
import QtTest
import Movara.Shared
import Movara.CreateRoutinePage
import Movara.Testing

// The editable exercise list under a real pointer, over a sample routine of two exercises, a superset and
// an alternatives group: a drag starts with the pointer, lands in the gap it is let go over, offers a merge
// over a plain card, opens the gaps wider while it runs (on the frozen animation clock), and a closed group offers no gaps inside it.
TestCase {
    id: testCase
    name: "EditExerciseDragList"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component {
        id: listComponent
        Item {
            property alias fixture: fixture
            property alias list: list
            width: 760
            height: 880
            ExerciseEditorsGalleryState { id: fixture; windowWidth: 800 }
            EditExerciseDragList {
                id: list
                width: parent.width
                model: fixture.list
            }
            DialogLayer { anchors.fill: parent; stack: fixture.dialogs }
        }
    }

    // A card alone, with the parts only some exercises show, as the list makes it for such an exercise.
    Component {
        id: cardComponent
        DragListExerciseCard {
            id: card
            width: 600
            extras: cardExtras
            DragListCardExtras {
                id: cardExtras
                card: card
            }
        }
    }

    function cardOf(json) {
        return createTemporaryObject(cardComponent, testCase, {
            exercise: ExerciseViews.fromJson(Object.assign({type: "BASE_EXERCISE", id: "e", name: "Dip", sets: 3}, json), false)
        })
    }

    // The note and tutor buttons stand at the end of the title line, the lock before the title, each made only
    // for an exercise that shows it; the title gives them room and the chips stay below the line.
    function test_aCardShowsItsNoteTutorAndLockBesideItsTitle_data() {
        return [
            {tag: "plain", json: {}, note: false, tutor: false, lock: false},
            {tag: "a note", json: {note: "Lower slowly"}, note: true, tutor: false, lock: false},
            {tag: "a preset", json: {presetId: "dip-preset"}, note: false, tutor: true, lock: false},
            {tag: "all", json: {note: "Lower slowly", presetId: "dip-preset", prerequisiteFulfilled: false},
             note: true, tutor: true, lock: true},
        ]
    }

    function test_aCardShowsItsNoteTutorAndLockBesideItsTitle(data) {
        const card = cardOf(data.json)
        waitForRendering(card)
        const title = findChild(card, "exerciseName")
        const chips = findChild(card, "headerInfo")
        const note = findChild(card, "exerciseNoteButton")
        const tutor = findChild(card, "presetTutorButton")
        compare(note !== null && note.visible, data.note)
        compare(tutor !== null && tutor.visible, data.tutor)
        const titleBox = title.mapToItem(card, 0, 0, title.width, title.height)
        const actions = findChild(card, "itemActions").mapToItem(card, 0, 0)
        let end = actions.x
        for (const button of [tutor, note]) {
            if (!button || !button.visible)
                continue
            const box = button.mapToItem(card, 0, 0, button.width, button.height)
            verify(box.x + box.width <= end + 0.5, "buttons end before the actions: " + box.x)
            verify(titleBox.x + titleBox.width <= box.x - 8 + 0.5, "the title ends before the buttons")
            // Centred on the whole title, its second line too.
            const line = title.parent.mapToItem(card, 0, 0, title.parent.width, title.parent.height)
            fuzzyCompare(box.y + box.height / 2, line.y + line.height / 2, 1)
            verify(chips.mapToItem(card, 0, 0).y >= box.y + box.height + 4 - 0.5, "the chips are below the buttons")
            end = box.x
        }
        const textsX = 8 + 78 + 16
        if (data.lock)
            verify(titleBox.x >= textsX + 8 + Theme.sizes.iconMedium - 0.5, "the title follows the lock: " + titleBox.x)
        else
            fuzzyCompare(titleBox.x, textsX, 0.5)
        verify(chips.mapToItem(card, 0, 0).y >= titleBox.y + titleBox.height + 4 - 0.5)
        compare(card.implicitHeight, Math.max(38, 78, chips.y + chips.implicitHeight - 8, 48) + 16)
    }

    function rowOf(list, name) {
        const row = findChild(list, name)
        verify(row, name)
        return row
    }

    function chipTexts(item) {
        let texts = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName.startsWith("infoChip_"))
                texts.push(child.chip.text)
            // A card draws its chips as one face, which tells their texts.
            if (child.objectName === "headerInfo" || child.objectName === "compactInfo")
                texts = texts.concat(child.texts)
            texts = texts.concat(chipTexts(child))
        }
        return texts
    }

    function startDrag(list, name) {
        const row = rowOf(list, name)
        const start = row.mapToItem(list, 40, row.height / 2)
        mousePress(list, start.x, start.y)
        for (let step = 1; step <= 4; ++step) {
            mouseMove(list, start.x, start.y + 6 * step)
            wait(20)
        }
        tryCompare(list.model, "dragging", true)
        return start
    }

    function moveTo(list, name, dy) {
        // The gaps change height as the pointer moves: the target is found again after each step.
        let target = rowOf(list, name)
        let at = target.mapToItem(list, 40, dy !== undefined ? dy : target.height / 2)
        mouseMove(list, at.x, at.y - 10)
        wait(50)
        target = rowOf(list, name)
        at = target.mapToItem(list, 40, dy !== undefined ? dy : target.height / 2)
        mouseMove(list, at.x, at.y)
        wait(50)
        return at
    }

    function test_aDragLandsInTheGapItIsDroppedIn() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        compare(page.fixture.listText, "Bench Press,Deadlift,Pull and Push[Pull Up,Push Up],Squat or Lunge[Squat,Lunge,Step Up]")
        startDrag(list, "item:0")
        const at = moveTo(list, "gap:3")
        mouseRelease(list, at.x, at.y)
        tryCompare(page.fixture, "listText", "Deadlift,Pull and Push[Pull Up,Push Up],Bench Press,Squat or Lunge[Squat,Lunge,Step Up]")
        verify(!list.model.dragging)
    }

    function test_aPlainCardOverAnotherOffersTheMerge() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        startDrag(list, "item:1")
        const at = moveTo(list, "item:0")
        tryCompare(list.model, "mergeHint", true)
        const proxy = findChild(list, "dragProxy")
        verify(proxy.visible)
        compare(proxy.color, Theme.primaryAccent)
        verify(findChild(list, "mergeHintText").visible)
        compare(findChild(list, "mergeHintText").text, "Merge to Superset")
        // The drop opens the superset editor on the pair.
        mouseRelease(list, at.x, at.y)
        tryCompare(page.fixture.dialogs, "count", 1)
    }

    function test_aNarrowListDrawsCompactRows_data() {
        return [{tag: "279.9", width: 279.9, compact: true}, {tag: "280", width: 280, compact: false}]
    }

    function test_aNarrowListDrawsCompactRows(data) {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        list.width = data.width
        waitForRendering(list)
        compare(list.model.state.isCompact, data.compact)
        const row = rowOf(list, "item:0")
        compare(findChild(row, "compactCard") !== null, data.compact)
        compare(findChild(row, "fullCard") !== null, !data.compact)
        // Both forms tell how many sets the exercise has.
        verify(chipTexts(row).indexOf("4 Sets") >= 0, "chips: " + chipTexts(row))
    }

    function cleanup() {
        AnimationClock.thaw()
    }

    // On the frozen clock the gaps stand still until time moves: they grow from 8 to 20 over their
    // animation while a drag runs, and shrink back once it ends.
    function test_theGapsGrowWhileDragging() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        // A list only looked at gives its gaps their heights without making a strip for any of them.
        compare(findChild(list, "gapStrip"), null)
        compare(rowOf(list, "gap:1").height, 8)
        compare(rowOf(list, "gap:4").height, 50)
        AnimationClock.freeze()
        const start = startDrag(list, "item:0")
        verify(findChild(rowOf(list, "gap:2"), "gapStrip") !== null, "a drag gives the gaps their strips")
        compare(rowOf(list, "gap:2").height, 8)
        AnimationClock.advanceBy(60)
        const midway = rowOf(list, "gap:2").height
        verify(midway > 8 && midway < 20, "halfway the gap is " + midway)
        AnimationClock.advanceBy(100)
        compare(rowOf(list, "gap:2").height, 20)
        // The gap in front of the dragged item is gone; the closing gap stays as it was.
        compare(rowOf(list, "gap:0").height, 0)
        compare(rowOf(list, "gap:4").height, 50)
        mouseRelease(list, start.x, start.y + 24)
        tryCompare(list.model, "dragging", false)
        AnimationClock.advanceBy(160)
        compare(rowOf(list, "gap:2").height, 8)
    }

    function test_aClosedGroupOffersNoGapsInside() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        compare(findChild(list, "gap:2.0"), null)
        mouseClick(findChild(rowOf(list, "item:2"), "expandButton"))
        tryVerify(() => findChild(list, "gap:2.0") !== null)
        verify(findChild(list, "item:2.1") !== null)
    }
}
