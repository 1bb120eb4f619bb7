import QtQuick
import Movara.Shared

// An evolution: its status, what it adds and removes and, while locked, how far it is; tapping opens its
// preview when the tree can execute evolutions.
NodeCard {
    id: root
    required property var look
    readonly property color toneColor: root.look.tone === "success" ? Theme.success
                                       : root.look.tone === "accent" ? Theme.primaryAccent : Theme.textAlpha

    objectName: "evolutionNode"
    tappable: root.look.tappable
    border.width: root.look.borderWidth
    border.color: root.toneColor

    Column {
        anchors.fill: parent
        spacing: 8
        Row {
            width: parent.width
            height: 24
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.look.icon; size: 18; color: root.toneColor }
            Text {
                objectName: "statusLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 18 - 18 - 12
                text: root.look.label
                font: Theme.labelLarge.font
                color: root.toneColor
            }
            MaterialIcon {
                objectName: "trailingIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.look.trailingIcon.length > 0
                name: root.look.trailingIcon.length > 0 ? root.look.trailingIcon : "chevron_right"
                size: 18
                color: Theme.textAlpha
            }
        }
        Column {
            width: parent.width
            Repeater {
                model: root.look.rows
                delegate: Row {
                    id: action
                    required property var modelData
                    height: 24
                    width: parent.width
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: action.modelData.sign
                        font.pixelSize: 16
                        font.weight: 700
                        color: action.modelData.struckThrough ? Theme.error : Theme.primaryAccent
                    }
                    Text {
                        objectName: "actionText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        text: action.modelData.text
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: Theme.bodyMedium.font.pixelSize
                        font.strikeout: action.modelData.struckThrough
                        color: action.modelData.struckThrough ? Theme.textAlpha : Theme.text
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }
                }
            }
        }
        Rectangle {
            objectName: "evolutionProgress"
            visible: root.look.showsProgress
            width: parent.width
            height: 18
            radius: 9
            color: Theme.foreground
            clip: true
            Rectangle { width: parent.width * root.look.progress; height: parent.height; radius: 9; color: Theme.primaryAccent }
            Text {
                objectName: "evolutionProgressText"
                anchors.centerIn: parent
                text: root.look.progressText
                font: Theme.bodySmall.font
                color: Theme.text
                opacity: 0.6
            }
        }
    }
}
