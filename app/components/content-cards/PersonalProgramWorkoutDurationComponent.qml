import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// How long a workout takes on average, split into its conditioning, mobility and handstand parts, and how
// long the practice on off days is; worked out from the questionnaire answers alone.
Column {
    id: root
    required property var questionnaire
    property bool isSingleWorkout: false

    spacing: 0

    PersonalProgramWorkoutDurationViewModel {
        id: summary
        questionnaire: root.questionnaire
        isSingleWorkout: root.isSingleWorkout
    }

    Text {
        text: Texts.questionnaire.schedule.preview
        font: Theme.labelMedium.font
        color: Theme.text
    }
    Item { width: 1; height: 4 }
    Text {
        objectName: "durationHeading"
        width: root.width
        text: summary.heading
        font: Theme.titleMedium.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16 }
    Flow {
        id: chips
        objectName: "durationChips"
        // Laid out over the whole width, then moved so that its widest line sits in the middle.
        width: root.width
        x: Math.max(0, (root.width - chips.childrenRect.width) / 2)
        spacing: 8
        Repeater {
            model: summary.chips
            delegate: Row {
                id: entry
                required property var modelData
                required property int index
                spacing: 8
                MaterialIcon {
                    visible: entry.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: "add"
                    size: 16
                    color: Theme.text
                }
                DurationChip {
                    label: entry.modelData.label
                    value: entry.modelData.value
                    iconAsset: entry.modelData.iconAsset
                }
            }
        }
    }
    Item { width: 1; height: 16; visible: summary.showOffDay }
    Row {
        objectName: "offDayDuration"
        visible: summary.showOffDay
        spacing: 8
        SvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            path: "assets/icons/resting.svg"
            size: 16
            color: Theme.text
        }
        Column {
            Text {
                text: summary.offDayTitle
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Text {
                objectName: "offDayParts"
                text: summary.offDayParts
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
    }
}
