import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.MlCapturePage

// The session's name and status, its exercise, the edit button and one chip per device clip.
Rectangle {
    id: root
    required property MlCapturePageViewModel model

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.s
    color: "#121212"

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.s }
        spacing: Theme.spacing.xs
        Item {
            width: parent.width
            height: Math.max(texts.implicitHeight, edit.implicitHeight)
            Column {
                id: texts
                anchors { left: parent.left; right: edit.left; verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "stripTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.model.stripTitle
                    font.bold: true
                    font.pixelSize: Theme.titleSmall.font.pixelSize
                    color: "white"
                }
                Text {
                    objectName: "stripSubtitle"
                    text: root.model.stripSubtitle
                    font: Theme.bodySmall.font
                    color: "#9E9E9E"
                }
            }
            ToolButton {
                id: edit
                objectName: "editSessionButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                enabled: root.model.editEnabled
                opacity: enabled ? 1 : 0.4
                ToolTip.visible: hovered
                ToolTip.text: Texts.devTools.mlCapture.editClip
                contentItem: MaterialIcon { name: "edit"; color: "white" }
                onClicked: root.model.act("edit")
            }
        }
        Flow {
            objectName: "clipChips"
            width: parent.width
            spacing: Theme.spacing.xs
            Repeater {
                model: root.model.chips
                MlCaptureClipChip {
                    required property var modelData
                    text: modelData.text
                    tint: modelData.color
                }
            }
        }
    }
}
