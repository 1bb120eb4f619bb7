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
    Component { id: cardioModelComponent; CardioWorkoutSummaryModel {} }
    Component { id: cardioViewComponent; CardioWorkoutSummary { width: 800 } }

    function openAnatomy(exercises) {
        var model = createTemporaryObject(anatomyModelComponent, testCase)
        model.setWorkoutJson({ id: "w1", name: "Pull day", exercises: exercises })
        var view = createTemporaryObject(anatomyViewComponent, testCase, { model: model })
        verify(view)
        return view
    }

    function chipTexts(view) {
        var slot = findChild(view, "muscleFigureSlot")
        var texts = []
        for (var i = 0; i < slot.children.length; ++i)
            if (slot.children[i].objectName.indexOf("muscleGroup_") === 0)
                texts.push(slot.children[i].children[0].text)
        return texts
    }

    function test_aTappedGroupOpensItsSheetAndClosingItClearsTheSelection() {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Pull-up", 3, { secondaryMuscleGroups: ["Lat"] })])
        var sheet = findChild(view, "muscleGroupSheet")
        verify(!sheet.opened)

        mouseClick(findChild(view, "muscleGroup_Lat"))
        tryCompare(sheet, "opened", true)
        compare(view.model.state.selectedMuscleGroup, "Lat")
        compare(findChild(sheet.contentItem, "setsTrained").text, "5 sets trained")

        sheet.close()
        tryCompare(sheet, "opened", false)
        tryCompare(view.model.state, "hasSelection", false)
    }

    function test_eachNewWorkoutGetsANewStateThatStartsWithFilterAll() {
        var view = openAnatomy([exercise("Row", 3, { muscleGroups: ["Lat"] }),
                                exercise("Hang", 2, { primaryStretchedMuscleGroups: ["Lat", "Bicep"] })])
        var row = findChild(view, "trainedStretchedFilterRow")
        verify(row.visible)
        compare(chipTexts(view), ["Bicep  2", "Lat  5"])

        mouseClick(findChild(row, "filter_TRAINED"))
        compare(view.model.state.trainedStretchedFilter, TrainedStretchedFilter.TRAINED)
        compare(chipTexts(view), ["Lat  3"])

        var firstKey = view.model.state.key
        view.model.setWorkoutJson({ id: "w1", name: "Pull day",
                                    exercises: [exercise("Row", 3, { muscleGroups: ["Lat"] })] })
        verify(view.model.state.key !== firstKey)
        compare(view.model.state.trainedStretchedFilter, TrainedStretchedFilter.ALL)
        // Only trained volumes: no filter row.
        verify(!findChild(view, "trainedStretchedFilterRow").visible)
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
