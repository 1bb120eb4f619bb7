import QtQuick
import QtTest
import Movara.HomePage
import Movara.Testing

// The home tab over fake holders: the skeleton, the start-up dialogs, today's card and the running workout.
TestCase {
    id: testCase
    name: "HomePage"
    when: windowShown
    visible: true
    width: 900
    height: 900

    // A fresh fixture for each test: nothing of one test's holders leaks into the next.
    property HomeFixture fixture
    Component { id: fixtureComponent; HomeFixture {} }
    function init() { testCase.fixture = createTemporaryObject(fixtureComponent, testCase) }

    Component {
        id: homeView
        HomePage {
            width: testCase.width
            height: testCase.height
            windowWidth: testCase.width
        }
    }

    // The page as a user meets it once its cards are made.
    function makeHome() {
        const home = createTemporaryObject(homeView, testCase, { model: testCase.fixture.homePage() })
        tryVerify(() => home.cardsMade)
        return home
    }

    function test_theCardsAreMadeAfterThePagesFirstFrameUnderTheSkeleton() {
        testCase.fixture.loadSchedules()
        const home = createTemporaryObject(homeView, testCase, { model: testCase.fixture.homePage() })
        home.windowWidth = 900
        // The page is there at once, its cards not yet: the skeleton covers the body until they are made.
        verify(findChild(home, "homeSkeleton").visible)
        compare(findChild(home, "homeWorkoutActions"), null)
        tryVerify(() => home.cardsMade)
        verify(findChild(home, "homeWorkoutActions") !== null)
        verify(!findChild(home, "homeSkeleton").visible)
        // A later switch to two columns makes them at once, without the skeleton coming back.
        home.windowWidth = 1300
        verify(findChild(home, "homeRightColumn") !== null)
        verify(!findChild(home, "homeSkeleton").visible)
    }

    // The page's own bar carries the messages button only below 992 pixels, where it shows; from there the
    // large tab bar has its own, and the page's is not made.
    function test_theMessagesButtonIsMadeOnlyForTheSmallBar() {
        const home = createTemporaryObject(homeView, testCase, { model: testCase.fixture.homePage(), windowWidth: 1300 })
        tryVerify(() => home.cardsMade)
        compare(findChild(home, "allMessagesButton"), null)
        home.windowWidth = 900
        const button = findChild(home, "allMessagesButton")
        verify(button !== null)
        compare(button.offered, home.model.isCoachingPlatform)
        compare(button.visible, button.offered)
        home.windowWidth = 1300
        tryVerify(() => findChild(home, "allMessagesButton") === null)
    }

    function test_skeletonUntilTheSchedulesLoadThenTheStartupDialogsOnce() {
        testCase.fixture.setFirstLogin(true)
        const home = makeHome()
        verify(findChild(home, "homeSkeleton").visible)
        wait(20)
        compare(testCase.fixture.done, [])
        testCase.fixture.loadSchedules()
        verify(!findChild(home, "homeSkeleton").visible)
        compare(testCase.fixture.done, ["welcome"])

        // A second home page of the process asks nothing.
        testCase.fixture.setFirstLogin(true)
        const again = makeHome()
        wait(20)
        compare(testCase.fixture.done, ["welcome"])
    }

    // The placeholders pulse only while they are seen: a hidden home page (under a page opened from it, or
    // behind another tab) keeps no animation running, which would make the window draw without end.
    function test_skeletonPulsesOnlyWhileShown() {
        const home = makeHome()
        const skeleton = findChild(home, "homeSkeleton")
        verify(skeleton.visible)
        const pulse = findChild(skeleton, "skeletonPulse")
        verify(pulse)
        compare(skeleton.children[0].children.length, 5, "the four placeholders and their repeater")
        verify(pulse.running)
        home.visible = false
        verify(!pulse.running)
        home.visible = true
        verify(pulse.running)
        testCase.fixture.loadSchedules()
        verify(!skeleton.visible)
        verify(!pulse.running)
    }

    function test_todaysCardViewsStartsOrReviews_data() {
        return [
            { tag: "open", done: false, view: true, start: true, completed: false },
            { tag: "done", done: true, view: false, start: false, completed: true },
        ]
    }

    function test_todaysCardViewsStartsOrReviews(data) {
        testCase.fixture.loadSchedules()
        testCase.fixture.addTodaysRoutine("Pull Day", data.done)
        const home = makeHome()
        const today = findChild(home, "todayCard")
        tryVerify(() => today.visible)
        const view = findChild(today, "viewButton")
        const start = findChild(today, "startButton")
        const completed = findChild(today, "completedButton")
        compare(view.visible, data.view)
        compare(start.visible, data.start)
        compare(completed.visible, data.completed)
        waitForRendering(home)
        if (data.start) {
            mouseClick(start)
            mouseClick(view)
            compare(testCase.fixture.done, ["start Pull Day-0", "routine Pull Day-0"])
        } else {
            mouseClick(completed)
            compare(testCase.fixture.done, ["log thread-1"])
        }
        // The coming days list the next routine of the program with its weekday or date.
        verify(findChild(home, "upcomingCard").visible)
    }

    function test_theRunningWorkoutsElapsedTimeAndDiscard() {
        testCase.fixture.loadSchedules()
        testCase.fixture.runWorkout("Leg Day", 3598)
        const home = makeHome()
        const card = findChild(home, "currentWorkout")
        tryVerify(() => card.visible)
        compare(findChild(card, "workoutName").text, "Leg Day")
        testCase.fixture.advanceSeconds(1)
        compare(findChild(card, "elapsedTime").text, "59:59")
        testCase.fixture.advanceSeconds(1)
        compare(findChild(card, "elapsedTime").text, "01:00:00")

        // "Cancel" keeps it, a dismissal too; "Cancel Now" throws it away for good.
        for (const answer of [false, null]) {
            mouseClick(findChild(card, "discardButton"))
            verify(testCase.fixture.discardAsked())
            testCase.fixture.answerDiscard(answer)
            wait(10)
            verify(card.visible)
        }
        mouseClick(findChild(card, "discardButton"))
        testCase.fixture.answerDiscard(true)
        tryCompare(card, "visible", false)
        compare(card.implicitHeight, 0)
        verify(!testCase.fixture.hasStoredWorkout())
        const next = makeHome()
        verify(!findChild(next, "currentWorkout").visible)
    }

    function test_streakCardInBothLayoutsMarksAFinishedWorkout_data() {
        return [{ tag: "oneColumn", width: 900 }, { tag: "twoColumns", width: 1300 }]
    }

    function test_streakCardInBothLayoutsMarksAFinishedWorkout(data) {
        testCase.fixture.loadSchedules()
        const home = makeHome()
        home.windowWidth = data.width
        tryVerify(() => findChild(home, "workoutStreakCard") !== null)
        const card = findChild(home, "workoutStreakCard")
        verify(card.visible)
        compare(findChild(findChild(card, "weekStreakItem"), "streakValue").text, "0")
        compare(findChild(findChild(card, "weekStreakItem"), "streakLabel").text, "week streak")
        compare(findChild(findChild(card, "lastSevenDaysItem"), "streakLabel").text, "Last 7 days")
        const todayCheck = () => findChild(findChild(card, "streakDay" + card.model.today), "dayCheck")
        verify(!todayCheck().visible)
        testCase.fixture.finishWorkoutNow()
        verify(todayCheck().visible)
    }

    function test_aDueProgramUpdateShowsInEitherLayout_data() {
        return [{ tag: "oneColumn", width: 900 }, { tag: "twoColumns", width: 1300 }]
    }

    function test_aDueProgramUpdateShowsInEitherLayout(data) {
        testCase.fixture.loadSchedules()
        // The program with the update is the first list; the second program gives the days a column shows.
        testCase.fixture.addProgramWithADueEvolution()
        testCase.fixture.addTodaysRoutine("Push Day", false)
        const home = makeHome()
        home.windowWidth = data.width
        tryVerify(() => {
            const list = findChild(home, "fulfilledExerciseEvolutions")
            return list !== null && list.visible && list.height > 0
        })
    }

    function test_twoColumnsWithoutProgramsShowOnlyTheRightOne() {
        testCase.fixture.loadSchedules()
        const home = makeHome()
        home.windowWidth = 1300
        tryVerify(() => findChild(home, "homeRightColumn") !== null)
        verify(!findChild(home, "homeLeftColumn").visible)
        testCase.fixture.addTodaysRoutine("Push Day", false)
        tryVerify(() => findChild(home, "homeLeftColumn").visible)
    }

    // The assigned form is the client's only way into it: both layouts show its card, and its button opens it.
    function test_anAssignedFormOpensFromEitherLayout_data() {
        return [{ tag: "oneColumn", width: 900 }, { tag: "twoColumns", width: 1300 }]
    }

    function test_anAssignedFormOpensFromEitherLayout(data) {
        testCase.fixture.loadSchedules()
        const home = createTemporaryObject(homeView, testCase,
                                           { model: testCase.fixture.homePageWithAssignedForm("Intake Form") })
        home.windowWidth = data.width
        tryVerify(() => home.cardsMade)
        tryVerify(() => {
            const card = findChild(home, "assessmentFormButton")
            return card !== null && card.visible && card.height > 0
        })
        compare(findChild(home, "assessmentFormTitle").text, "Intake Form")
        const start = findChild(home, "startAssessmentForm")
        tryVerify(() => start.width > 0)
        verify(!testCase.fixture.done.includes("form"))
        mouseClick(start)
        verify(testCase.fixture.done.includes("form"))
    }
}
