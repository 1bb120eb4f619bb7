import QtQuick
import QtTest
import Movara.Shared

// A finished workout's summary: a header tap expands and collapses an exercise, the rows and averages reach
// the body, and the statistics button asks for the exercise's statistics page.
TestCase {
    id: testCase
    name: "WorkoutSummary"
    when: windowShown
    visible: true
    width: 480
    height: 800

    ExerciseSummaryActions { id: summaryActions }
    SignalSpy { id: statisticsSpy; target: summaryActions; signalName: "statisticsRequested" }
    SignalSpy { id: setPageSpy; target: summaryActions; signalName: "setPageRequested" }

    readonly property var workout: ({
        id: "w1", name: "Upper", exercises: [
            { type: "BASE_EXERCISE", id: "e1", presetId: "bench", name: "Bench Press", isWeighted: true,
              exerciseNote: "Slow last set", behavior: { repRange: "8" },
              sets: [{ id: "s1", reps: 8, weight: 60, weightUnit: "kg" }, { id: "s2", weight: 60, weightUnit: "kg" }] },
            { type: "EMOM_TYPE", id: "e2", name: "Burpee", sets: [] },
            { type: "SUPERSET_EXERCISE", id: "e3", name: "Warm-up", isWarmup: true, currentPlayerIndex: 0,
              exercises: [{ type: "BASE_EXERCISE", id: "m", name: "Arm Circles", sets: [] }] }] })

    Component {
        id: listComponent
        WorkoutSummaryList {
            width: 440
            actions: summaryActions
        }
    }

    function makeList(workout) {
        return createTemporaryObject(listComponent, testCase, { summary: ExerciseSummaries.fromWorkoutJson(workout) });
    }

    function cleanup() {
        statisticsSpy.clear();
        setPageSpy.clear();
    }

    function test_states_data() {
        return [
            { tag: "loading", workout: null, spinner: true, hint: true, empty: false },
            { tag: "empty", workout: { id: "w", name: "W", exercises: [] }, spinner: false, hint: false, empty: true },
        ];
    }

    function test_states(data) {
        const list = makeList(data.workout);
        waitForRendering(list);
        compare(findChild(list, "summarySpinner").visible, data.spinner);
        compare(findChild(list, "clickToExpandHint").visible, data.hint);
        compare(findChild(list, "noWorkoutLogs").visible, data.empty);
        if (data.empty)
            compare(findChild(list, "noWorkoutLogs").text, "No workout logs available");
    }

    function test_headerTapExpandsAndCollapses() {
        const list = makeList(testCase.workout);
        waitForRendering(list);
        compare(findChild(list, "summarySpinner").visible, false);
        compare(findChild(list, "notImplemented").text, "Not implemented EmomExerciseWorkout");
        const header = findChild(list, "exerciseCardHeader");
        verify(header !== null);
        compare(findChild(list, "statisticsButton"), null, "starts collapsed");

        mouseClick(header, 200, 20);
        tryVerify(() => findChild(list, "statisticsButton") !== null);
        const averages = findChild(list, "averagesLine");
        tryVerify(() => averages.children.length > 1);
        verify(findChild(list, "exerciseNoteCard").visible);
        const reps = [];
        const weights = [];
        findAll(list, "repsColumn", reps);
        findAll(list, "weightColumn", weights);
        compare(reps.length, 2);
        verify(reps[1].text.startsWith("- "));
        compare(weights[0].text, "60 kg - (76 kg 1RM)");

        mouseClick(header, 200, 20);
        tryCompare(findChild(list, "exerciseCardBody"), "height", 0);
        tryVerify(() => findChild(list, "statisticsButton") === null);
    }

    function test_warmupDoesNotExpand() {
        const list = makeList(testCase.workout);
        waitForRendering(list);
        const warmup = findChild(list, "warmupCard");
        mouseClick(findChild(warmup, "exerciseCardHeader"), 100, 20);
        wait(50);
        compare(warmup.expanded, false);
    }

    function test_statisticsButtonAsksForItsPage() {
        const list = makeList(testCase.workout);
        waitForRendering(list);
        mouseClick(findChild(list, "exerciseCardHeader"), 200, 20);
        tryVerify(() => findChild(list, "statisticsButton") !== null);
        const button = findChild(list, "statisticsButton");
        const body = findChild(list, "exerciseCardBody");
        // Clicks land only once the body has opened to its full height.
        tryVerify(() => body.height > 0 && body.height === findChild(list, "cardBodyLoader").implicitHeight);
        waitForRendering(list);
        mouseClick(button);
        compare(statisticsSpy.count, 1);
        compare(statisticsSpy.signalArguments[0][0], "bench");

        const reps = [];
        findAll(list, "repsColumn", reps);
        mouseClick(reps[1]);
        compare(setPageSpy.count, 1);
        compare(setPageSpy.signalArguments[0][0], "s2");
    }

    Component {
        id: recordCard
        PrAchievementCard {}
    }

    function test_recordCardsShowTheirAchievement() {
        const looks = PrAchievements.fromJson(
            { id: "p", name: "Plank", progressions: [{ id: "side", name: "Side Plank", isStatic: true }] },
            { maxWeight: { value: 20, metric: "weightKg", achievedAt: 1, reps: 12, weight: 20 },
              maxProgressionReached: { value: 0, metric: "progressionId", achievedAt: 1, progressionId: "gone" } });
        compare(looks.length, 2);
        const weight = createTemporaryObject(recordCard, testCase, { achievement: looks[0] });
        compare(findChild(weight, "exerciseName").text, "Plank");
        compare(findChild(weight, "recordLabel").text, "Max Weight");
        compare(findChild(weight, "headline").text, "20kg");
        compare(findChild(weight, "subtitle").text, "12 × 20kg");
        verify(findChild(weight, "subtitle").visible);
        const level = createTemporaryObject(recordCard, testCase, { achievement: looks[1] });
        compare(findChild(level, "headline").text, "—");
        compare(findChild(level, "headline").maximumLineCount, 4);
        verify(!findChild(level, "subtitle").visible);
    }

    function findAll(item, name, out) {
        if (item.objectName === name)
            out.push(item);
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i)
            findAll(kids[i], name, out);
    }
}
