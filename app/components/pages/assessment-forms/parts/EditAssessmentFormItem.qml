import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One question card of the editor: the drag handle, the kind's icon and label over the question, Edit and
// Delete. A click anywhere opens the question dialog; dragged by the handle, the card follows the pointer.
MyCard {
    id: root
    required property int index
    required property string typeLabel
    required property string icon
    required property string title
    required property var texts
    signal editRequested(int index)
    signal deleteRequested(int index)
    /// Held by its handle, the card's upper edge is at top in the list.
    signal dragged(int index, real top)

    objectName: "editAssessmentFormItem" + root.index
    implicitHeight: 64
    radius: 12
    borderWidth: 1
    borderColor: handle.held ? Theme.primaryAccent : Theme.inputBorder
    elevation: handle.held ? 6 : 0
    tappable: true
    onTapped: root.editRequested(root.index)
    // Lifted above the others while dragged.
    z: handle.held ? 1 : 0
    scale: handle.held ? 1.02 : 1
    transform: Translate { y: handle.shift }
    Behavior on scale { NumberAnimation { duration: 120 } }

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
        spacing: Theme.spacing.m
        ReorderHandle {
            id: handle
            objectName: "dragHandle"
            anchors.verticalCenter: parent.verticalCenter
            row: root
            list: root.parent
            onMoved: top => root.dragged(root.index, top)
        }
        Rectangle {
            width: 36
            height: 36
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)
            MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 20; color: Theme.primaryAccent }
        }
        Column {
            width: parent.width - 24 - 36 - 2 * 32 - 4 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            Text { text: root.typeLabel; font: Theme.labelSmall.font; color: Theme.mutedText }
            Text {
                objectName: "questionCardTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
        ToolButton {
            objectName: "editQuestionButton"
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            ToolTip.text: root.texts.edit
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "edit"; size: 18; color: Theme.mutedText }
            onClicked: root.editRequested(root.index)
        }
        ToolButton {
            objectName: "deleteQuestionButton"
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            ToolTip.text: root.texts.delete
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "delete"; size: 18; color: Theme.error }
            onClicked: root.deleteRequested(root.index)
        }
    }
}
