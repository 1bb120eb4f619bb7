import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

// A day of a personal program: the exercise's ability preview changes the routine through the program,
// the warm-up block shows and swaps its members, and the day's duration is adjusted for this day only.
TestCase {
    id: testCase
    name: "RoutineLastViews"
    when: windowShown
    visible: true
    width: 1280
    height: 1600

    RoutinePageFixture { id: fixture }
    Component { id: pageComponent; RoutinePage {} }

    readonly property var routine: ({
        id: "R1", name: "Push Day", programId: "p1", calculatedDuration: 2700,
        exercises: [
            { type: "SUPERSET_EXERCISE", id: "w0", name: "Shoulder Warm-up", isWarmup: true, exercises: [
                { type: "BASE_EXERCISE", id: "w0a", name: "Arm Circles", sets: 2 },
                { type: "BASE_EXERCISE", id: "w0b", name: "Band Pull-apart" } ],
              alternativeExercises: [
                { type: "SUPERSET_EXERCISE", id: "w1", name: "Wrist Warm-up", isWarmup: true, exercises: [
                    { type: "BASE_EXERCISE", id: "w1a", name: "Wrist Rolls" } ] } ] },
            { type: "BASE_EXERCISE", id: "p", name: "Push-up", mainAbility: "push", sets: 3 } ]
    })
    readonly property var program: ({
        day: "open",
        programConfig: { categories: [ { abilities: [ { key: "push", name: "Horizontal Push",
                                                        primaryMuscleGroups: ["chest"], selectedOptions: { "default": ["pushup"] } } ] } ] },
        questionnaire: { priorities: { goals: ["Build Muscle"] }, schedule: { specifyDuration: 1, duration: 2 },
                         equipment: { selectedPreset: "Gym", equipment: ["barbell"],
                                      presets: [ { name: "Gym", equipments: ["barbell"] }, { name: "Home", equipments: ["dumbbell"] } ] } },
        rebuiltRoutine: { id: "R2", name: "Push Day with Dips", programId: "p1",
                          exercises: [ { type: "BASE_EXERCISE", id: "d", name: "Dips", mainAbility: "push", sets: 3 } ] }
    })

    function openPage(width) {
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.open(routine, program), width: width, height: 1600 })
        verify(page)
        tryCompare(page.model, "showsAdjustmentOptions", true)
        waitForRendering(page)
        return page
    }
    function entry(page, index) { return findChild(page, "exerciseEntries").itemAt(index) }
    function openEntry(page, index) {
        mouseClick(findChild(entry(page, index), "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", index)
    }

    function test_theAbilitySwapRegeneratesTheProgramAndShowsItsRoutine() {
        var page = openPage(1280)
        openEntry(page, 1)
        var ability = findChild(entry(page, 1), "abilityPreview")
        tryCompare(ability, "visible", true)
        compare(findChild(ability, "abilityName").text, "Horizontal Push")
        verify(findChild(ability, "abilityMuscles").visible)
        // Wide enough: the actions stand in the title row.
        verify(!findChild(ability, "abilityCompactActions").visible)
        verify(!findChild(entry(page, 1), "replaceExercise").visible, "an ability's exercise is swapped through its ability")

        findChild(entry(page, 1), "exerciseStatistics").clicked()
        tryVerify(function() { return fixture.calls.indexOf("statistics p") >= 0 }, 3000, String(fixture.calls))

        findChild(findChild(ability, "abilityTitleRow"), "abilitySwap").clicked()
        tryVerify(function() { return fixture.calls.indexOf("swapAbility push default") >= 0 })
        tryCompare(page.model, "title", "Push Day with Dips")
        verify(fixture.calls.indexOf("adjust") >= 0, "the whole program is regenerated: " + String(fixture.calls))
        tryVerify(function() { return ExerciseViews.title(entry(page, 0).exercise).name === "Dips" })
    }

    function test_theWarmupBlockShowsItsMembersAndSwaps() {
        var page = openPage(1280)
        openEntry(page, 0)
        var block = entry(page, 0)
        var caption = findChild(block, "warmupCaption")
        tryCompare(caption, "visible", true)
        compare(caption.text, "Consisting of the following 2 exercises")
        var rows = findChild(block, "warmupMembers")
        compare(rows.height, 126)
        compare(findChild(rows.itemAtIndex(0), "warmupBadge").text, "2x")
        compare(findChild(rows.itemAtIndex(1), "warmupBadge").text, "2.")
        verify(!findChild(block, "warmupConfigureLink").visible, "the program has no warm-up configurations")

        findChild(block, "warmupSwap").clicked()
        var popup = findChild(page, "swapSupersetPopup")
        tryCompare(popup, "opened", true)
        mouseClick(findChild(findChild(popup.contentItem, "candidate_0"), "selectButton"))
        tryCompare(popup, "opened", false)
        tryVerify(function() { return ExerciseViews.title(entry(page, 0).exercise).name === "Wrist Warm-up" })
    }

    function test_theDurationSheetAdjustsThisDayOnly() {
        var page = openPage(1280)
        var duration = findChild(page, "durationChip")
        compare(findChild(duration, "chipLabel").text, "45 min")
        compare(findChild(findChild(page, "equipmentChip"), "chipLabel").text, "Gym")
        verify(!findChild(page, "resetAdjustments").visible, "the day was not adjusted")
        mouseClick(duration)
        var sheet = findChild(page, "durationSheet")
        tryCompare(sheet, "opened", true)
        var choice = findChild(sheet.contentItem, "durationChoice_3")
        compare(choice.text, "~60 min.")
        mouseClick(choice)
        mouseClick(findChild(sheet.contentItem, "sheetDone"))
        tryCompare(sheet, "opened", false)
        tryVerify(function() { return fixture.calls.indexOf("adjust day 1 phase 0 once") >= 0 }, 3000, String(fixture.calls))
        tryCompare(page.model, "title", "Push Day with Dips")
    }

    function test_cancellingTheEquipmentSheetSendsNothing() {
        var page = openPage(1280)
        findChild(page, "equipmentChip").tapped()
        var sheet = findChild(page, "equipmentSheet")
        tryCompare(sheet, "visible", true)
        mouseClick(findChild(sheet.contentItem, "sheetCancel"))
        tryCompare(sheet, "visible", false)
        verify(fixture.calls.join(" ").indexOf("adjust") < 0, String(fixture.calls))
        // The sheet opens again after it was cancelled.
        findChild(page, "equipmentChip").tapped()
        tryCompare(sheet, "visible", true)
        mouseClick(findChild(sheet.contentItem, "sheetCancel"))
        tryCompare(sheet, "visible", false)
    }

    function test_screenshots_data() {
        return [ { tag: "800", width: 800 }, { tag: "1280", width: 1280 } ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var page = openPage(data.width)
        testCase.width = data.width
        openEntry(page, 1)
        wait(400)
        grabImage(page).save(fixture.screenshotDir + "/routine-program-day-ability-" + data.tag + ".png")
        openEntry(page, 0)
        wait(400)
        grabImage(page).save(fixture.screenshotDir + "/routine-program-day-warmup-" + data.tag + ".png")
        mouseClick(findChild(page, "durationChip"))
        var sheet = findChild(page, "durationSheet")
        tryCompare(sheet, "opened", true)
        wait(300)
        grabImage(testCase.Window.contentItem).save(fixture.screenshotDir + "/routine-program-day-duration-" + data.tag + ".png")
        mouseClick(findChild(sheet.contentItem, "sheetCancel"))
        tryCompare(sheet, "opened", false)
        mouseClick(findChild(page, "equipmentChip"))
        sheet = findChild(page, "equipmentSheet")
        tryCompare(sheet, "visible", true)
        wait(300)
        grabImage(testCase.Window.contentItem).save(fixture.screenshotDir + "/routine-program-day-equipment-" + data.tag + ".png")
        mouseClick(findChild(sheet.contentItem, "sheetCancel"))
        tryCompare(sheet, "visible", false)
        testCase.width = 1280
    }
}
