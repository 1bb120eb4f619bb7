import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The required and the optional equipment of an exercise preset as two captioned rows of labelled tiles;
// nothing, and no room, when it has neither.
Flow {
    id: root
    required property presetRecord preset
    // Passed to every tile; 0 keeps the tile's own size.
    property real tileWidth: 0
    property real tileHeight: 0

    readonly property bool hasRequired: root.preset.equipment.length > 0
    readonly property bool hasOptional: root.preset.optionalEquipment.length > 0

    visible: root.hasRequired || root.hasOptional
    height: visible ? implicitHeight : 0
    spacing: 16

    Repeater {
        model: [
            { key: "required", tiles: root.preset.equipmentTiles, caption: Texts.app.presetPage.requiredEquipment },
            { key: "optional", tiles: root.preset.optionalEquipmentTiles, caption: Texts.app.presetPage.optionalEquipment },
        ]
        delegate: Column {
            required property var modelData
            objectName: "equipmentGroup_" + modelData.key
            visible: modelData.tiles.length > 0
            spacing: 8
            Text {
                width: Math.min(implicitWidth, 120)
                text: modelData.caption
                elide: Text.ElideRight
                color: Qt.alpha(Theme.text, 0.5)
                font: Theme.bodySmall.font
            }
            Row {
                spacing: 8
                Repeater {
                    model: modelData.tiles
                    delegate: EquipmentPreviewComponent {
                        required property var modelData
                        equipment: modelData.name
                        picture: modelData.picture
                        showLabel: true
                        pictureWidth: root.tileWidth > 0 ? root.tileWidth : 70
                        pictureHeight: root.tileHeight > 0 ? root.tileHeight : 70
                    }
                }
            }
        }
    }
}
