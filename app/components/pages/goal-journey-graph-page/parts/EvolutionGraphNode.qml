import QtQuick
import Movara.Shared

// An evolution: its status, what it adds and removes and, while locked, how far it is; tapping opens its
// preview when the tree can execute evolutions.
NodeCard {
    id: root
    required property var look
    readonly property color toneColor: root.look.tone === "success" ? Theme.success
                                       : root.look.tone === "accent" ? Theme.primaryAccent : Theme.textAlpha
    readonly property real actionsY: root.padding + 24 + 8

    objectName: "evolutionNode"
    tappable: root.look.tappable
    borderWidth: root.look.borderWidth
    borderColor: root.toneColor

    NodeIcon { x: root.padding; y: root.padding + 3; name: root.look.icon; size: 18; color: root.toneColor }
    Text {
        objectName: "statusLabel"
        x: root.padding + 24
        y: root.padding
        width: root.innerWidth - 48
        height: 24
        verticalAlignment: Text.AlignVCenter
        text: root.look.label
        font: Theme.labelLarge.font
        color: root.toneColor
    }
    NodeIcon {
        objectName: "trailingIcon"
        x: root.width - root.padding - 18
        y: root.padding + 3
        visible: root.look.trailingIcon.length > 0
        name: root.look.trailingIcon.length > 0 ? root.look.trailingIcon : "chevron_right"
        size: 18
        color: Theme.textAlpha
    }
    Repeater {
        model: root.look.rows
        delegate: Text {
            id: action
            required property var modelData
            required property int index
            objectName: "actionText"
            x: root.padding
            y: root.actionsY + action.index * 24
            width: root.innerWidth
            height: 24
            verticalAlignment: Text.AlignVCenter
            leftPadding: 20
            text: action.modelData.text
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.strikeout: action.modelData.struckThrough
            color: action.modelData.struckThrough ? Theme.textAlpha : Theme.text
            elide: Text.ElideRight

            Text {
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: action.modelData.sign
                font.pixelSize: 16
                font.weight: 700
                color: action.modelData.struckThrough ? Theme.error : Theme.primaryAccent
            }
        }
    }
    RoundedBoxFace {
        objectName: "evolutionProgress"
        visible: root.look.showsProgress
        x: root.padding
        y: root.actionsY + root.look.rows.length * 24 + 8
        width: root.innerWidth
        height: 18
        radius: 9
        color: Theme.foreground
        // The progress lies between 0 and 1, so the fill stays inside the bar.
        Rectangle { visible: root.look.progress > 0; width: parent.width * root.look.progress; height: parent.height; radius: 9; color: Theme.primaryAccent }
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
