import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// The strip's timer options: the large timer or the tempo of the phase it was opened in, the transport row
// for that player and phase, and 15 seconds off or on.
ColumnLayout {
    id: root
    required property WorkoutControlsViewModel model

    spacing: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: (root.model.dialogShowsTempo ? tempo.implicitHeight : time.implicitHeight) + 32
        ExerciseStateView {
            id: tempo
            anchors.centerIn: parent
            visible: root.model.dialogShowsTempo
            icons: root.model.dialogTempoIcons
            iconSize: 50
        }
        Text {
            id: time
            objectName: "dialogTimerText"
            anchors.centerIn: parent
            visible: !root.model.dialogShowsTempo
            text: root.model.timerText
            font.pixelSize: 52
            font.weight: Font.Bold
            color: Theme.text
        }
    }
    Item { implicitHeight: 32 }
    ControlButtonRow {
        Layout.alignment: Qt.AlignHCenter
        model: root.model
        previousShown: root.model.dialogPreviousShown
        previousEnabled: root.model.dialogPreviousEnabled
        playSmall: root.model.dialogPlaySmall
        doneEnabled: root.model.dialogDoneEnabled
        doneIcon: root.model.dialogDoneIcon
        nextEnabled: root.model.dialogNextEnabled
    }
    Item { implicitHeight: 16 }
    RowLayout {
        Layout.fillWidth: true
        KitFilledButton {
            objectName: "minusFifteen"
            Layout.alignment: Qt.AlignHCenter
            tonal: true
            iconName: "remove"
            text: root.model.fifteenSecondsText
            enabled: root.model.adjustEnabled
            onClicked: root.model.takeFifteenSeconds()
        }
        KitFilledButton {
            objectName: "plusFifteen"
            Layout.alignment: Qt.AlignHCenter
            tonal: true
            iconName: "add"
            text: root.model.fifteenSecondsText
            enabled: root.model.adjustEnabled
            onClicked: root.model.addFifteenSeconds()
        }
    }
}
