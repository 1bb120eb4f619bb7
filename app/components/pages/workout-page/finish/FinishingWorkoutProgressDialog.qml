import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// The body of the dialog over a finishing workout: the bar, the finish's step, and below a gap the hint
// to keep the app open. The kit dialog around it keeps it modal.
Column {
    id: root
    required property FinishingWorkoutProgressViewModel model

    // Texts keep the dialog as narrow as they are, up to the reading width of dialogs.
    readonly property real maxTextWidth: Theme.sizes.dialogWidth - 2 * Theme.spacing.xl

    width: root.maxTextWidth

    ProgressBar {
        id: bar
        objectName: "finishingProgressBar"
        width: parent.width
        indeterminate: root.model.indeterminate
        value: root.model.progress
        Material.accent: Theme.primaryAccent

        // The kit's bar moves on every frame while it runs without an end, and each frame draws the whole
        // window again, the workout page behind the dialog too, on the cores the finish's writes wait for.
        // Here the running segment steps ten times a second: a third of the track wide, it crosses it in
        // one and a half seconds, over the kit's own track.
        contentItem: Item {
            implicitHeight: 4
            clip: true
            Rectangle {
                objectName: "finishingProgressFill"
                readonly property real span: bar.indeterminate ? parent.width / 3 : parent.width * bar.position
                x: bar.indeterminate ? (parent.width + span) * stepper.step / stepper.steps - span : 0
                width: span
                height: parent.height
                color: bar.Material.accentColor
            }
            Timer {
                id: stepper
                property int step: 0
                readonly property int steps: 15
                interval: 100
                repeat: true
                running: bar.indeterminate && bar.visible
                onTriggered: stepper.step = (stepper.step + 1) % (stepper.steps + 1)
            }
        }
    }
    Text {
        objectName: "finishingMessage"
        width: parent.width
        topPadding: Theme.spacing.s
        text: root.model.messageText
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    Item {
        width: 1
        height: Theme.spacing.m
    }
    Text {
        objectName: "finishingHint"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.model.hintText
        font: Theme.bodySmall.font
        color: Theme.bodySmall.color
        wrapMode: Text.Wrap
    }
}
