import QtQuick
import Movara.Shared
import Movara.Onboarding

// The claims of a carousel page, each behind its mark on a round accent badge.
Column {
    id: root
    required property var bullets
    required property string icon
    required property font bodyFont

    padding: 16

    Repeater {
        model: root.bullets
        delegate: Item {
            id: row
            required property string modelData
            required property int index
            objectName: "bullet" + row.index
            width: root.width - 2 * root.padding
            height: Math.max(badge.height + 6, line.implicitHeight) + 16

            Rectangle {
                id: badge
                x: 8
                y: 8 + 6
                width: 20 + 2 * 6
                height: width
                radius: width / 2
                color: Theme.primaryAccent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: root.icon
                    size: 20
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
            }
            Text {
                id: line
                x: badge.x + badge.width + 16
                y: 8
                width: row.width - x - 8
                text: row.modelData
                font: root.bodyFont
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
    }
}
