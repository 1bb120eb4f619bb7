import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The duration sheet: a note that only this workout changes, with the link to the program's settings,
// and the eight duration choices.
AdjustmentSheet {
    id: root
    required property RoutineAdjustmentOptionsViewModel model

    objectName: "durationSheet"
    title: Texts.routine.workoutDuration
    visible: root.model.durationDialogOpen
    onCancelled: root.model.cancel()
    onAccepted: root.model.done()

    MyCard {
        width: parent.width
        height: info.implicitHeight + 2 * Theme.spacing.m
        color: Theme.foreground
        Text {
            id: info
            objectName: "durationInfo"
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            color: Theme.text
            linkColor: Theme.primaryAccent
            text: Texts.routine.routineAdjustments.durationAdjustmentInfo + " <a href=\"settings\">"
                  + Texts.routine.routineAdjustments.clickHereToChangeProgramSettings + "</a>"
            onLinkActivated: root.model.openProgramSettings()
            HoverHandler { cursorShape: info.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: Texts.routine.routineAdjustments.howLongShouldThisWorkoutTake
        color: Theme.text
        font: Theme.titleMedium.font
    }
    Repeater {
        objectName: "durationChoices"
        model: root.model.durationChoices
        delegate: RadioDelegate {
            required property string modelData
            required property int index
            objectName: "durationChoice_" + index
            width: parent ? parent.width : 0
            text: modelData
            checked: root.model.durationChoice === index
            onClicked: root.model.chooseDuration(index)
        }
    }
}
