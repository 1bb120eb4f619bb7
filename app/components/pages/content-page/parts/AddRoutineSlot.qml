import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The place of the button that creates a routine ("Create Your Own Workout") above the routine list.
MyCard {
    id: root
    signal pressed()

    implicitHeight: 56
    tappable: true
    onTapped: root.pressed()

    Row {
        anchors.centerIn: parent
        spacing: Theme.spacing.s
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; color: Theme.primaryAccent }
        Text {
            objectName: "addRoutineLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.app.contentPage.createYourOwnWorkout
            font: Theme.labelLarge.font
            color: Theme.primaryAccent
        }
    }
}
