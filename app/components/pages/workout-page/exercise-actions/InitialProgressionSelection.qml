import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The card above the sets while the exercise's level is still to be chosen: the prescription and "Select".
Rectangle {
    id: root
    required property InitialProgressionSelectionViewModel model

    objectName: "initialProgressionSelection"
    visible: root.model.shown
    implicitHeight: visible ? row.implicitHeight + 2 * Theme.spacing.m : 0
    radius: 12
    color: Theme.primaryAccent

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.spacing.m
        spacing: Theme.spacing.s
        MaterialIcon { name: "info"; size: 20; color: Theme.colorForBackground(Theme.primaryAccent) }
        Text {
            objectName: "initialProgressionSummary"
            Layout.fillWidth: true
            text: root.model.summary
            wrapMode: Text.Wrap
            font: Theme.bodyMedium.font
            color: Theme.colorForBackground(Theme.primaryAccent)
        }
        KitFilledButton {
            objectName: "initialProgressionSelect"
            tonal: true
            accent: Theme.colorForBackground(Theme.primaryAccent)
            iconName: "list"
            text: Texts.workout.progressionSelection.select
            onClicked: root.model.select()
        }
    }
}
