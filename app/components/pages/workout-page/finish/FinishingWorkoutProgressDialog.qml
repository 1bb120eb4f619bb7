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
        objectName: "finishingProgressBar"
        width: parent.width
        indeterminate: root.model.indeterminate
        value: root.model.progress
        Material.accent: Theme.primaryAccent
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
