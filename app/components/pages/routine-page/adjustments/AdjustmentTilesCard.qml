import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The tiles of one section in one card: each a title over its summary with a chevron, a tap opening its
// page. Without tiles the card shows nothing.
MyCard {
    id: root
    required property var tiles
    signal tileClicked(string key)

    visible: root.tiles.length > 0
    Layout.fillWidth: true
    ColumnLayout {
        width: root.width
        spacing: 0
        Repeater {
            model: root.tiles
            delegate: ItemDelegate {
                id: tile
                required property var modelData
                required property int index
                objectName: "tile_" + modelData.key
                Layout.fillWidth: true
                onClicked: root.tileClicked(tile.modelData.key)
                contentItem: ColumnLayout {
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: Theme.spacing.s
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "tileTitle"
                                Layout.fillWidth: true
                                text: tile.modelData.title
                                font.pixelSize: Theme.titleSmall.font.pixelSize
                                font.weight: Font.Medium
                                color: Theme.text
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "tileSummary"
                                Layout.fillWidth: true
                                text: tile.modelData.summary
                                font: Theme.bodyMedium.font
                                color: Qt.alpha(Theme.text, 0.5)
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        MaterialIcon { name: "chevron_right"; size: 22; color: Theme.textAlpha }
                    }
                    Rectangle {
                        visible: tile.index < root.tiles.length - 1
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.preferredHeight: 1
                        color: Theme.background05
                    }
                }
            }
        }
    }
}
