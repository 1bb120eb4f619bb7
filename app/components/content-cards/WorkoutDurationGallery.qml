import QtQuick
import Movara.Shared
import Movara.ContentCards

// The workout duration preview over made-up questionnaire answers, one card per case, for looking at it in a
// window.
Rectangle {
    id: root
    color: Theme.background00
    width: 1280
    height: 800

    function answers(extra) {
        var q = {
            priorities: {
                goals: ["Build Muscle", "Improve Mobility", "Bodyweight/Calisthenics Skills"],
                skills: ["handstand"],
                mobility: { specifyDuration: 0, mobilitySessionLength: 1, mobilityOffDays: 0 },
                handstand: { specifyDuration: 0, handstandSessionLength: 2 }
            },
            skillStatus: { handstandStatus: { handstandOffDays: 0 } },
            schedule: { specifyDuration: 0, duration: 2 }
        }
        extra(q)
        return q
    }

    readonly property var cases: [
        { title: "Duration includes mobility and handstand", questionnaire: root.answers(q => {}), single: false },
        { title: "Duration excludes them, mobility length open",
          questionnaire: root.answers(q => { q.schedule.durationExcludingMobilityAndHandstand = true; q.priorities.mobility.specifyDuration = 1 }),
          single: false },
        { title: "Mobility and handstand also on off days",
          questionnaire: root.answers(q => { delete q.priorities.mobility.mobilityOffDays; delete q.skillStatus.handstandStatus.handstandOffDays }),
          single: false },
        { title: "Single workout", questionnaire: root.answers(q => { q.priorities.mobility.mobilityOffDays = 2 }), single: true },
        { title: "No fixed duration", questionnaire: ({ priorities: { goals: ["Build Muscle"] } }), single: false }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 32
        clip: true
        Flow {
            id: grid
            x: 16
            y: 16
            width: root.width - 32
            spacing: 16
            Repeater {
                model: root.cases
                delegate: MyCard {
                    id: card
                    required property var modelData
                    width: Math.min(grid.width, 600)
                    implicitHeight: column.implicitHeight + 32
                    Column {
                        id: column
                        x: 16
                        y: 16
                        width: card.width - 32
                        spacing: 8
                        Text { text: card.modelData.title; font: Theme.bodySmall.font; color: Theme.mutedText }
                        PersonalProgramWorkoutDurationComponent {
                            width: parent.width
                            questionnaire: card.modelData.questionnaire
                            isSingleWorkout: card.modelData.single
                        }
                    }
                }
            }
        }
    }
}
