import QtQuick
import QtQuick.Controls
import Movara.Shared

// One titled category of equipment tiles in a card, with its further tiles behind "Show more (n)". A tap on
// a tile reports the tile's name; the owner changes the selection and hands it in as selectedNames, which
// leaves the tiles as they are, or else hands in a new card.
Column {
    id: root
    // {title, items, moreItems, showMore, showLess}, as the view model builds it.
    required property var card
    property bool expanded: false
    /// The selected names; null to take each tile's own "selected".
    property var selectedNames: null
    signal equipmentChanged(string name)

    spacing: 8

    EquipmentCategorieTitle {
        width: root.width
        visible: root.card.title.length > 0
        title: root.card.title
    }
    MyCard {
        width: root.width
        color: Theme.foreground
        radius: 16
        clip: true
        Column {
            width: parent.width
            Repeater {
                model: root.card.items
                EquipmentItem {
                    required property var modelData
                    objectName: "equipmentItem_" + modelData.name
                    width: root.width
                    title: modelData.title
                    assetImage: modelData.picture
                    imageUrl: modelData.imageUrl
                    isSelected: root.selectedNames !== null ? root.selectedNames.indexOf(modelData.name) >= 0 : modelData.selected
                    subtitle: modelData.subtitle
                    subEquipment: modelData.subEquipment
                    includesTitle: modelData.includesTitle
                    includes: modelData.includes
                    onClicked: root.equipmentChanged(modelData.name)
                }
            }
            // The show-more row and the further tiles, made only for a category that has further tiles.
            Loader {
                objectName: "showMoreRow"
                active: root.card.moreItems.length > 0
                visible: active
                width: root.width
                sourceComponent: ItemDelegate {
                    // The card's own colour: the style's default would draw the row in its light look.
                    background: Rectangle { color: Theme.foreground }
                    onClicked: root.expanded = !root.expanded
                    contentItem: Row {
                        spacing: 8
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                            size: 20
                            color: Theme.mutedText
                        }
                        Label {
                            objectName: "showMoreText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.expanded ? root.card.showLess : root.card.showMore
                            font.pointSize: 14
                            color: Theme.mutedText
                        }
                    }
                }
            }
            Loader {
                objectName: "moreSection"
                active: root.card.moreItems.length > 0
                width: root.width
                sourceComponent: Item {
                    height: root.expanded ? more.implicitHeight : 0
                    clip: true
                    Behavior on height { NumberAnimation { duration: 200 } }
                    Column {
                        id: more
                        width: parent.width
                        Repeater {
                            model: root.expanded ? root.card.moreItems : []
                            EquipmentItem {
                                required property var modelData
                                objectName: "equipmentItem_" + modelData.name
                                width: root.width
                                title: modelData.title
                                assetImage: modelData.picture
                                imageUrl: modelData.imageUrl
                                isSelected: root.selectedNames !== null ? root.selectedNames.indexOf(modelData.name) >= 0 : modelData.selected
                                subEquipment: modelData.subEquipment
                                includesTitle: modelData.includesTitle
                                includes: modelData.includes
                                onClicked: root.equipmentChanged(modelData.name)
                            }
                        }
                    }
                }
            }
        }
    }
}
