import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutLogSections

TestCase {
    id: testCase
    name: "WorkoutLogSections"
    when: windowShown
    visible: true
    width: 800
    height: 900

    function exercise(id, completed, muscles) {
        var sets = []
        for (var i = 0; i < completed; ++i)
            sets.push({ reps: 8 })
        return Object.assign({ type: "BASE_EXERCISE", id: id, name: id, sets: sets }, muscles)
    }

    Component { id: anatomyModelComponent; WorkoutLogAnatomyViewModel {} }
    Component { id: anatomyViewComponent; WorkoutLogAnatomyView { width: 800 } }
    Component {
        id: forcedDarkAnatomyComponent
        ThemeBrightnessOverride {
            property alias model: forcedDarkView.model
            width: 800
            height: 900
            WorkoutLogAnatomyView { id: forcedDarkView; width: 800 }
        }
    }
    Component { id: cardioModelComponent; CardioWorkoutSummaryModel {} }
    Component { id: cardioViewComponent; CardioWorkoutSummary { width: 800 } }

    function openAnatomy(exercises) {
        var model = createTemporaryObject(anatomyModelComponent, testCase)
        model.setWorkoutJson({ id: "w1", name: "Pull day", exercises: exercises })
        var view = createTemporaryObject(anatomyViewComponent, testCase, { model: model })
        verify(view)
        return view
    }

    // Presses a region of a figure well inside it, as a user's tap-down would.
    function tapRegion(figure, number) {
        var centre = figure.regionTapPoint(number)
        verify(centre !== null && centre !== undefined, "region " + number)
        mousePress(figure, centre.x, centre.y)
        mouseRelease(figure, centre.x, centre.y)
    }

    function test_aTappedRegionOpensItsGroupsSheetAndClosingItClearsTheSelection() {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Pull-up", 3, { secondaryMuscleGroups: ["Lat"] })])
        var sheet = findChild(view, "muscleGroupSheet")
        var back = findChild(view, "backFigure")
        verify(!sheet.opened)
        verify(back.width > 0 && back.height > 0)

        // Region 10 of the male back is the left "Lat".
        tapRegion(back, 10)
        tryCompare(sheet, "opened", true)
        compare(view.model.state.selectedMuscleGroup, "Lat")
        compare(findChild(sheet.contentItem, "setsTrained").text, "5 sets trained")
        verify(back.isRegionOutlined(10))
        verify(back.isRegionOutlined(34))

        sheet.close()
        tryCompare(sheet, "opened", false)
        tryCompare(view.model.state, "hasSelection", false)
        verify(!back.isRegionOutlined(10))
    }

    function test_eachNewWorkoutGetsANewStateThatStartsWithFilterAll() {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat", "Bicep"] })])
        var row = findChild(view, "trainedStretchedFilterRow")
        var front = findChild(view, "frontFigure")
        var back = findChild(view, "backFigure")
        var grey = Qt.color("#676D71")
        verify(row.visible)
        verify(!Qt.colorEqual(front.regionFill(38), grey), "a stretched Bicep is tinted")
        verify(Qt.colorEqual(back.regionFill(10), "#FF4081"))

        mouseClick(findChild(row, "filter_1"))
        compare(view.model.state.trainedStretchedFilter, TrainedStretchedFilter.TRAINED)
        // The figures are rebuilt with the new tint: only trained volumes count.
        verify(Qt.colorEqual(front.regionFill(38), grey))
        verify(Qt.colorEqual(back.regionFill(10), "#FF4081"))

        var firstKey = view.model.state.key
        view.model.setWorkoutJson({ id: "w1", name: "Pull day",
                                    exercises: [exercise("Row", 3, { muscleGroups: ["Lat"] })] })
        verify(view.model.state.key !== firstKey)
        compare(view.model.state.trainedStretchedFilter, TrainedStretchedFilter.ALL)
        // Only trained volumes: no filter row.
        verify(!findChild(view, "trainedStretchedFilterRow").visible)
    }

    function test_aStretchedRegionTakesTheBrightnessInEffectWhereTheMapStands() {
        var exercises = [exercise("Row", 3, { muscleGroups: ["Bicep"] }),
                         exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat"] })]
        var wasDark = Theme.dark
        Theme.dark = false
        var view = openAnatomy(exercises)
        compare(findChild(view, "backFigure").regionFill(10), Qt.color("#448AFF"))
        Theme.dark = true
        tryVerify(function() { return Qt.colorEqual(findChild(view, "backFigure").regionFill(10), "#A5B4FC") })
        Theme.dark = false

        var model = createTemporaryObject(anatomyModelComponent, testCase)
        model.setWorkoutJson({ id: "w2", name: "Hang day", exercises: exercises })
        var forced = createTemporaryObject(forcedDarkAnatomyComponent, testCase, { model: model })
        compare(findChild(forced, "backFigure").regionFill(10), Qt.color("#A5B4FC"))
        Theme.dark = wasDark
    }

    function test_theMapIsAtMost400WideAndTheFilterRowAtMost450() {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat"] })])
        compare(findChild(view, "muscleMap").width, 400)
        compare(findChild(view, "frontFigure").width, 192)
        compare(findChild(view, "trainedStretchedFilterRow").width, 450)
    }

    // The row's buttons are made as the map opens, without their model being run again while they are made.
    function test_theFilterRowMakesItsThreeButtonsWithoutABindingLoop() {
        failOnWarning(/Binding loop/)
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat"] })])
        var row = findChild(view, "trainedStretchedFilterRow")
        for (var i = 0; i < 3; ++i)
            compare(findChild(row, "filter_" + i).width, row.buttonWidth)
        compare(findChild(row, "filter_3"), null)
    }

    // Each button of the filter row chooses its own filter, and the row shows the chosen one on the accent
    // and the others on the row's colour.
    function test_aFilterButtonChoosesItsFilterAndShowsItChosen_data() {
        return [
            { tag: "all", button: 0, from: TrainedStretchedFilter.STRETCHED, chosen: TrainedStretchedFilter.ALL },
            { tag: "trained", button: 1, from: TrainedStretchedFilter.ALL, chosen: TrainedStretchedFilter.TRAINED },
            { tag: "stretched", button: 2, from: TrainedStretchedFilter.TRAINED, chosen: TrainedStretchedFilter.STRETCHED }
        ]
    }
    function test_aFilterButtonChoosesItsFilterAndShowsItChosen(data) {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat"] })])
        var row = findChild(view, "trainedStretchedFilterRow")
        view.model.state.trainedStretchedFilter = data.from
        mouseClick(findChild(row, "filter_" + data.button))
        compare(view.model.state.trainedStretchedFilter, data.chosen)

        waitForRendering(row)
        var picture = grabImage(row)
        for (var button = 0; button < 3; ++button) {
            var item = findChild(row, "filter_" + button)
            // Left of the label, past the button's rounded corners.
            var inside = item.mapToItem(row, 20, item.height / 2)
            var expected = button === data.button ? Theme.primaryAccent : Theme.foreground
            verify(Qt.colorEqual(picture.pixel(inside.x, inside.y), expected),
                   "button " + button + " is " + picture.pixel(inside.x, inside.y))
        }
    }

    function test_aWorkoutWithoutExercisesShowsNoMuscles() {
        var view = openAnatomy([])
        verify(!view.visible)
        compare(view.implicitHeight, 0)
    }

    function test_chartsFollowTheSamples_data() {
        return [
            { tag: "no samples", points: [], charts: 0 },
            { tag: "no resistance", points: [{ timestamp: "2024-01-01T10:00:00.000", speed: 20 },
                                             { timestamp: "2024-01-01T10:00:05.000", speed: 22 }], charts: 4 },
            { tag: "one level", points: [{ timestamp: "2024-01-01T10:00:00.000", speed: 20 },
                                         { timestamp: "2024-01-01T10:00:05.000", resistanceLevel: 4 }], charts: 5 }
        ]
    }

    function test_chartsFollowTheSamples(data) {
        var model = createTemporaryObject(cardioModelComponent, testCase)
        model.setThreadJson({ id: "w1", unreadMessages: {}, lastEdit: 1, createdAt: 1, workoutType: "CARDIO",
                              workout: { id: "w1", name: "Ride", dataPoints: data.points } })
        var view = createTemporaryObject(cardioViewComponent, testCase, { model: model })
        var charts = 0
        compare(model.cards.length, 8)
        compare(model.charts.length, data.charts)
        for (var i = 0; i < view.children[0].children.length; ++i) {
            var child = view.children[0].children[i]
            if (child.children.length > 0 && child.children[0].objectName === "cardioChart")
                ++charts
        }
        compare(charts, data.charts)
    }
}
