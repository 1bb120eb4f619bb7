import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PostPage

// The sheet for writing a comment: close, send, and a text input of up to seven lines.
Item {
    id: root
    required property PostPageViewModel model

    Rectangle { anchors.fill: parent; color: "#66000000"; TapHandler { onTapped: root.model.closeCommentSheet() } }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: form.implicitHeight + 32
        color: Theme.background05
        Column {
            id: form
            x: 16; y: 16
            width: parent.width - 32
            spacing: 8
            Item {
                width: parent.width; height: 48
                ToolButton {
                    objectName: "commentSheetClose"
                    contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                    onClicked: root.model.closeCommentSheet()
                }
                Text {
                    objectName: "commentSheetEditing"
                    visible: root.model.editingComment
                    anchors.centerIn: parent
                    text: Texts.coaching.community.edit
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
                ToolButton {
                    objectName: "commentSend"
                    anchors.right: parent.right
                    contentItem: MaterialIcon { name: "send"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                    enabled: !root.model.sendingComment
                    onClicked: root.model.sendComment()
                }
            }
            TextArea {
                objectName: "commentInput"
                width: parent.width
                wrapMode: TextEdit.Wrap
                leftPadding: 8; rightPadding: 8
                background: Rectangle { color: Theme.background10; radius: 8 }
                text: root.model.commentText
                height: Math.min(Math.max(implicitHeight, 40), font.pixelSize * 1.4 * 7 + 16)
                onTextChanged: root.model.commentText = text
            }
        }
    }
}
