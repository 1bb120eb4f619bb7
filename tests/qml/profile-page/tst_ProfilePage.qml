import QtQuick
import QtTest
import Movara.ProfilePage
import Movara.Testing

// The profile tab's wiring: the header, the layout by width, the sections by role and the actions.
TestCase {
    id: testCase
    name: "ProfilePage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    ProfileFixture { id: fixture }
    // The coaching platform's message area shows its placeholder without conversations.
    ChatFixture { id: chat }

    Component {
        id: pageComponent
        ProfilePage {
            width: testCase.width
            height: testCase.height
        }
    }

    function makePage(coach, windowWidth) {
        const page = createTemporaryObject(pageComponent, testCase, {
            model: fixture.profilePage(coach),
            accountMenu: fixture.accountMenu(),
            windowWidth: windowWidth
        })
        // Clicks land where the laid-out page shows its buttons.
        waitForRendering(page)
        return page
    }

    function cleanup() {
        fixture.clear()
        fixture.dropPersonalProgram()
    }

    function test_headerShowsTheNameAndEmail() {
        const page = makePage(false, 1280)
        compare(findChild(page, "profileName").text, "anna")
        compare(findChild(page, "profileEmail").text, "anna@example.org")
        verify(!findChild(page, "signInNowButton").visible)
    }

    function test_layoutByWidth_data() {
        return [
            { tag: "1199", width: 1199, messages: false },
            { tag: "1200", width: 1200, messages: true }
        ]
    }

    function test_layoutByWidth(data) {
        const page = makePage(false, data.width)
        compare(findChild(page, "messageThreads").visible, data.messages)
        const left = findChild(page, "leftColumn")
        const right = findChild(page, "rightColumn")
        if (data.messages)
            tryVerify(() => right.x > left.x, 1000, "two columns side by side")
        else
            tryVerify(() => right.y > left.y, 1000, "one column")
    }

    function test_aCoachSeesTheDashboardButNoWorkouts() {
        const page = makePage(true, 1280)
        verify(findChild(page, "coachingDashboardCard").visible)
        compare(findChild(page, "organizationName").text, "Northside Strength")
        verify(!findChild(page, "workoutsSection").visible)
        verify(!findChild(page, "communityCard").visible, "a coach has the workspace's community")
        mouseClick(findChild(page, "coachingDashboardCard"))
        compare(fixture.done, ["coaching"])
    }

    function test_anAthleteCreatesAWorkoutFromTheMenu() {
        const page = makePage(false, 1280)
        verify(findChild(page, "workoutsSection").visible)
        verify(findChild(page, "addRoutineCard").visible, "no routines: the create card")
        mouseClick(findChild(page, "newWorkoutButton"))
        const create = findChild(page, "newWorkout_create")
        tryVerify(() => create.visible)
        mouseClick(create)
        mouseClick(findChild(page, "viewAllWorkoutsButton"))
        compare(fixture.done, ["createRoutine", "list:created"])
    }

    function test_newProgramAsksForAName() {
        const page = makePage(false, 1280)
        mouseClick(findChild(page, "newProgramButton"))
        compare(fixture.done, ["nameProgram"])
    }

    function test_theGoalJourneysOfThePersonalProgramShowAsTheirList() {
        fixture.givePersonalProgramJourneys(["Handstand", "Pull-up"])
        const page = makePage(false, 1280)
        verify(findChild(page, "goalJourneys").visible)
        verify(findChild(page, "goalJourneyList"), "the journeys' own list")
        compare(findChild(page, "journeyPreviews").count, 2)
        compare(findChild(page, "standIn_GoalJourneyList"), null)
    }

    function test_anAthleteGoesIntoTheCommunity() {
        const page = makePage(false, 1280)
        const card = findChild(page, "communityCard")
        verify(card.visible)
        mouseClick(card)
        compare(fixture.done, ["community"])
    }
}
