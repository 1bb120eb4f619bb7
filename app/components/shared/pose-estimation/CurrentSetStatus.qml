import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.PoseEstimation

// The running set in one line: repetitions against the goal, the weight and the set of how many.
Rectangle {
    id: root
    objectName: "currentSetStatus"
    property alias isOverlay: ownModel.isOverlay
    property CurrentSetStatusViewModel model: ownModel

    CurrentSetStatusViewModel { id: ownModel; textColor: Theme.text }

    implicitWidth: line.implicitWidth + 28
    implicitHeight: line.implicitHeight + 16
    radius: 12
    color: root.model.isOverlay ? root.model.overlayBackground : "transparent"
    border.width: root.model.isOverlay ? 1 : 0
    border.color: root.model.overlayBorder

    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 20
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        color: root.model.dividerColor
    }
    component SmallText: Text {
        color: root.model.secondaryColor
        font.pixelSize: 14
        font.weight: Font.Medium
    }
    component Sparkle: MaterialIcon { name: "auto_awesome"; size: 16; color: Theme.primaryAccent }

    RowLayout {
        id: line
        anchors.centerIn: parent
        spacing: 0

        Sparkle { objectName: "autoFillMark"; visible: root.model.showsAutoFillMark }
        SetNumberField {
            objectName: "repsField"
            visible: !root.model.isActivePhase
            fieldText: root.model.repsFieldText
            textColor: root.model.primaryColor
            onEdited: (text) => root.model.editReps(text)
            onFocusChangedTo: (focused) => root.model.setRepsFocused(focused)
        }
        Text {
            objectName: "liveReps"
            visible: root.model.isActivePhase
            text: root.model.repsText
            color: root.model.primaryColor
            font.pixelSize: 40
            font.bold: true
        }
        SmallText { objectName: "goalText"; Layout.alignment: Qt.AlignBaseline; text: root.model.goalText }

        Divider { visible: root.model.showsWeight }
        Sparkle { objectName: "weightMark"; visible: root.model.showsWeight && root.model.showsWeightMark }
        SetNumberField {
            objectName: "weightField"
            visible: root.model.showsWeight
            fieldText: root.model.weightFieldText
            textColor: root.model.primaryColor
            onEdited: (text) => root.model.editWeight(text)
            onFocusChangedTo: (focused) => root.model.setWeightFocused(focused)
        }
        SmallText { visible: root.model.showsWeight; Layout.alignment: Qt.AlignBaseline; text: root.model.weightUnit }

        Divider { visible: root.model.showsSetGroup }
        ColumnLayout {
            visible: root.model.showsSetGroup
            spacing: 0
            RowLayout {
                spacing: 0
                Text {
                    objectName: "setNumber"
                    Layout.alignment: Qt.AlignBaseline
                    text: root.model.setNumberText
                    color: root.model.primaryColor
                    font.pixelSize: 40
                    font.bold: true
                }
                SmallText { objectName: "setCount"; Layout.alignment: Qt.AlignBaseline; text: root.model.setCountText }
            }
            SmallText { objectName: "setSide"; visible: text !== ""; text: root.model.sideText }
        }
    }
}
