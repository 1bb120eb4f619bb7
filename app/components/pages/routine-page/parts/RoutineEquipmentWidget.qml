import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The equipment the routine needs, one tile each.
Column {
    id: root
    required property var equipment
    topPadding: Theme.spacing.l
    spacing: Theme.spacing.s

    Heading {
        x: Theme.spacing.l
        text: Texts.app.presetPage.requiredEquipment
    }
    Flow {
        x: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: 8
        Repeater {
            objectName: "equipmentTiles"
            model: root.equipment
            delegate: Rectangle {
                required property string modelData
                width: Math.max(50, name.implicitWidth + 8)
                height: 50
                radius: 8
                color: Theme.background10
                Label {
                    id: name
                    anchors.centerIn: parent
                    text: modelData
                    font: Theme.labelSmall.font
                    color: Theme.textAlpha
                }
            }
        }
    }
}
