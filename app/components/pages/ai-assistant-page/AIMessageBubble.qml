import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards
import Movara.AiAssistantPage

// One message: the avatar, the box with its text blocks and reference cards (and an answer's time taken and
// undo button), and the time below; a long press on any message but the first opens its menu.
Item {
    id: root
    required property AIAssistantPageViewModel page
    required property int index
    required property string text
    required property bool isUser
    required property bool isError
    required property string time
    required property string duration
    required property bool hasFooter
    required property bool hasUndo
    required property bool hasMenu
    required property var pieces
    required property bool hasReferences

    objectName: "aiBubble" + root.index
    implicitHeight: row.implicitHeight

    // Plain rows and columns with set widths: the Markdown blocks take their height from their width.
    Row {
        id: row
        readonly property real bubbleWidth: root.width - 40
        width: root.width
        layoutDirection: root.isUser ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8

        Rectangle {
            objectName: "aiAvatar"
            width: 32
            height: 32
            radius: 16
            color: root.isUser ? Theme.primaryAccent : Theme.secondaryAccent
            clip: true
            MaterialIcon {
                anchors.centerIn: parent
                visible: !root.isUser || root.page.userImageUrl.length === 0
                name: root.isUser ? "person" : "auto_awesome"
                size: 18
                color: Theme.colorForBackground(parent.color)
            }
            Image {
                anchors.fill: parent
                visible: root.isUser && root.page.userImageUrl.length > 0
                source: visible ? root.page.userImageUrl : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(64, 64)
            }
        }

        Column {
            width: row.bubbleWidth
            spacing: 4
            Text {
                id: measure
                visible: false
                text: root.text
                font: Theme.bodyMedium.font
            }
            Rectangle {
                id: box
                objectName: "aiMessageBox"
                anchors.right: root.isUser ? parent.right : undefined
                width: root.isUser && !root.hasReferences ? Math.min(row.bubbleWidth, measure.implicitWidth + 26)
                                                          : row.bubbleWidth
                height: content.height + 24
                radius: 12
                color: root.isError ? Qt.rgba(1, 0, 0, 0.1) : root.isUser ? Theme.primaryAccent : Theme.background10
                Column {
                    id: content
                    x: 12
                    y: 12
                    width: box.width - 24
                    Repeater {
                        model: root.pieces
                        delegate: Column {
                            id: piece
                            required property var modelData
                            width: content.width
                            TextEdit {
                                objectName: "aiPlainBlock"
                                visible: piece.modelData.type === "text" && root.isUser
                                width: piece.width
                                height: visible ? implicitHeight : 0
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                text: visible ? piece.modelData.text : ""
                                color: Theme.colorForBackground(Theme.primaryAccent)
                                selectionColor: Theme.secondaryAccent
                                font: Theme.bodyMedium.font
                            }
                            MyMarkdownText {
                                objectName: "aiMarkdownBlock"
                                visible: piece.modelData.type === "text" && !root.isUser
                                width: piece.width
                                text: visible ? piece.modelData.text : ""
                                selectable: true
                                style: ({ font: Theme.bodyMedium.font, color: root.isError ? "red" : Theme.text })
                            }
                            AIReferenceCard {
                                visible: piece.modelData.type === "reference"
                                active: visible
                                width: piece.width
                                page: root.page
                                kind: piece.modelData.kind
                                referenceId: piece.modelData.text
                            }
                            Item { visible: piece.modelData.gapAfter; width: 1; height: 8 }
                        }
                    }
                    Row {
                        objectName: "aiFooter"
                        visible: root.hasFooter
                        topPadding: 6
                        spacing: 8
                        Text {
                            objectName: "aiDuration"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.duration.length > 0
                            text: root.duration
                            font.pixelSize: 12
                            color: Qt.alpha(Theme.text, 0.5)
                        }
                        Button {
                            objectName: "aiUndo"
                            visible: root.hasUndo
                            flat: true
                            padding: 4
                            implicitHeight: 28
                            contentItem: Row {
                                spacing: 4
                                Text { text: root.page.undoText; font.pixelSize: 12; color: Theme.primaryAccent }
                                MaterialIcon { name: "undo"; size: 16; color: Theme.primaryAccent }
                            }
                            onClicked: root.page.undoMessage(root.index)
                        }
                    }
                }
            }
            Text {
                objectName: "aiTime"
                anchors.right: root.isUser ? parent.right : undefined
                text: root.time
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
        }
    }

    TapHandler {
        enabled: root.hasMenu
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onLongPressed: menu.popup()
        onTapped: (point, button) => { if (button === Qt.RightButton) menu.popup() }
    }

    KitMenu {
        id: menu
        objectName: "aiMessageMenu"
        AIMenuItem {
            objectName: "aiMenuCopy"
            iconName: "content_copy"
            text: root.page.menuTexts[0]
            onTriggered: root.page.copyMessage(root.index)
        }
        AIMenuItem {
            objectName: "aiMenuReport"
            iconName: "report"
            text: root.page.menuTexts[1]
            onTriggered: root.page.reportMessage(root.index)
        }
        AIMenuItem {
            objectName: "aiMenuDelete"
            iconName: "delete"
            tint: "red"
            text: root.page.menuTexts[2]
            onTriggered: root.page.deleteMessage(root.index)
        }
    }
}
