import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The workout duration of the quick settings: a choice on a copy of the answers that only Done applies.
KitPopup {
    id: root
    objectName: "quickDurationSheet"
    required property PersonalProgramPageViewModel model
    readonly property real areaHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    width: parent ? parent.width : 0
    height: root.areaHeight * 0.7
    y: root.areaHeight - root.height
    onOpened: root.model.openDurationSheet()

    background: Rectangle {
        color: Theme.background00
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40; implicitHeight: 4; radius: 2
            color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.3)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Label {
                Layout.fillWidth: true
                text: Texts.routine.workoutDuration
                font.pixelSize: 18
                color: Theme.text
            }
            Button {
                objectName: "quickDurationCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: { root.model.cancelSheet(); root.close() }
            }
            Button {
                objectName: "quickDurationDone"
                flat: true
                text: Texts.app.general.done
                Material.foreground: Theme.primaryAccent
                onClicked: { root.close(); root.model.applySheet() }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.l
            Layout.rightMargin: Theme.spacing.l
            text: Texts.routine.routineAdjustments.howLongShouldThisWorkoutTake
            font: Theme.titleSmall.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacing.m
            clip: true
            model: root.model.durationOptions
            delegate: RadioDelegate {
                required property string modelData
                required property int index
                objectName: "quickDurationOption_" + index
                width: ListView.view.width
                text: modelData
                checked: root.model.durationSelection === index
                onClicked: root.model.chooseDuration(index)
            }
        }
    }
}
