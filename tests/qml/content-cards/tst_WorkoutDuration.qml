import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards

// The workout duration preview: the answers reach the heading, the chips with the plus signs between them,
// and the off-day line only where practice falls on off days.
TestCase {
    id: testCase
    name: "WorkoutDuration"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: summaryComponent
        PersonalProgramWorkoutDurationComponent { width: 600 }
    }

    readonly property var included: ({
        priorities: {
            goals: ["Build Muscle", "Improve Mobility", "Bodyweight/Calisthenics Skills"],
            skills: ["handstand"],
            mobility: { specifyDuration: 0, mobilitySessionLength: 1, mobilityOffDays: 0 },
            handstand: { specifyDuration: 0, handstandSessionLength: 2 }
        },
        skillStatus: { handstandStatus: { handstandOffDays: 0 } },
        schedule: { specifyDuration: 0, duration: 2 }
    })

    function chipTexts(summary) {
        const texts = []
        const chips = findChild(summary, "durationChips")
        for (let i = 0; i < chips.children.length; ++i) {
            const text = findChild(chips.children[i], "durationChipText")
            if (text)
                texts.push(text.text)
        }
        return texts
    }

    function test_partsReachTheChips() {
        const summary = createTemporaryObject(summaryComponent, testCase, { questionnaire: testCase.included })
        compare(findChild(summary, "durationHeading").text, "60 min. average total workout duration")
        compare(chipTexts(summary), ["Conditioning: 35 min", "Mobility: 10 min", "Handstand: 15 min"])
        verify(!findChild(summary, "offDayDuration").visible)
    }

    function test_offDaysShowTheirLine() {
        const answers = JSON.parse(JSON.stringify(testCase.included))
        answers.priorities.mobility.mobilityOffDays = 2
        const summary = createTemporaryObject(summaryComponent, testCase, { questionnaire: answers })
        verify(findChild(summary, "offDayDuration").visible)
        compare(findChild(summary, "offDayParts").text, "Mobility 10 min  ")
        summary.isSingleWorkout = true
        verify(!findChild(summary, "offDayDuration").visible)
        compare(chipTexts(summary).length, 3)
    }
}
