import QtQuick
import QtQuick.Controls
import Movara.Shared

// One piece of equipment as a row: its picture in a small white box, its name and subtitle, and a check mark
// that shows the choice. A tap anywhere on the row, or Space while it has the focus, is the row's tap.
// A picker holds every tile at once, so a tile is a plain filled item rather than a control, and what only
// a few tiles have (the catalogue picture, the lines under the name, the info button) is made in one piece
// for those tiles alone; the dialog of sub-equipment exists only while it is open.
Rectangle {
    id: root
    property string title
    property string assetImage
    property string imageUrl
    property bool isSelected: false
    property string subtitle
    // For equipment that holds other equipment: "3 Sub-Equipment", the dialog's title and its rows.
    property string subEquipment
    property string includesTitle
    property var includes: []
    signal clicked()

    // The name and, for the few tiles that have them, the lines under it.
    readonly property real textsHeight: title.height + (extras.item ? extras.item.detailsHeight : 0)

    implicitHeight: Math.max(64, root.textsHeight + 16)
    color: root.isSelected ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.18)
                           : Theme.foreground
    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    // A screen reader meets the tile as the check box it shows.
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.title
    Accessible.description: root.subtitle
    Accessible.checkable: true
    Accessible.checked: root.isSelected
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()
    Accessible.onToggleAction: root.clicked()

    // Below the info button, which takes its own taps.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.clicked();
        }
    }
    Rectangle {
        id: pictureBox
        objectName: "equipmentPicture"
        x: 12
        y: (root.height - 48) / 2
        width: 48
        height: 48
        radius: 8
        color: "white"
        // One fixed size and fill for every tile, so that the tiles of a kind share one decoded drawing.
        Image {
            objectName: "assetImage"
            x: 4
            y: 4
            width: 40
            height: 40
            source: root.assetImage
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 96
            sourceSize.height: 96
            visible: !extras.item || !extras.item.catalogueShown
        }
    }
    Text {
        id: title
        objectName: "equipmentTitle"
        x: 72
        y: (root.height - root.textsHeight) / 2
        width: check.x - 8 - x - (extras.item ? extras.item.infoWidth : 0)
        text: root.title
        font: Theme.bodyMedium.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    // Shows the choice only; the row takes the tap. The check box glyphs of the icon font by their code
    // points, which spares each tile shaping the glyph's name.
    Text {
        id: check
        objectName: "equipmentCheck"
        x: root.width - 12 - width
        y: (root.height - height) / 2
        width: 24
        height: 24
        text: root.isSelected ? "\ue834" : "\ue835"
        color: root.isSelected ? Theme.primaryAccent : Theme.mutedText
        font.family: "Material Icons"
        font.pixelSize: 24
        renderType: Text.QtRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // What only some tiles have: the catalogue's picture over the drawing once it has loaded (a failed load
    // leaves the drawing), the sub-equipment count and the subtitle under the name, and the info button.
    Loader {
        id: extras
        anchors.fill: parent
        active: root.imageUrl.length > 0 || root.subEquipment.length > 0 || root.subtitle.length > 0
        sourceComponent: Item {
            readonly property bool catalogueShown: catalogueImage.status === Image.Ready
            readonly property real detailsHeight: details.height
            readonly property real infoWidth: info.visible ? info.width : 0
            Image {
                id: catalogueImage
                objectName: "catalogueImage"
                x: pictureBox.x
                y: pictureBox.y
                width: pictureBox.width
                height: pictureBox.height
                visible: status === Image.Ready
                source: root.imageUrl
                fillMode: Image.PreserveAspectCrop
                clip: true
                asynchronous: true
            }
            Column {
                id: details
                x: title.x
                y: title.y + title.height
                width: title.width
                Text {
                    objectName: "subEquipment"
                    width: parent.width
                    visible: root.subEquipment.length > 0
                    text: root.subEquipment
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
                Text {
                    objectName: "equipmentSubtitle"
                    width: parent.width
                    visible: root.subtitle.length > 0
                    text: root.subtitle
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
            ToolButton {
                id: info
                objectName: "equipmentInfo"
                x: check.x - width
                y: (root.height - height) / 2
                visible: root.subEquipment.length > 0
                contentItem: MaterialIcon { name: "info"; size: 20; color: Theme.mutedText }
                onClicked: includesDialog.createObject(root).open()
            }
            // What the combination holds; closed by a tap outside it, and gone once closed.
            Component {
                id: includesDialog
                KitPopup {
                    objectName: "includesDialog"
                    parent: Overlay.overlay
                    anchors.centerIn: parent
                    width: Math.min(parent ? parent.width - 48 : 360, 360)
                    modal: true
                    padding: 16
                    background: Rectangle { color: Theme.foreground; radius: 16 }
                    onClosed: destroy()
                    Column {
                        width: parent.width
                        spacing: 8
                        Label {
                            width: parent.width
                            text: root.includesTitle
                            font: Theme.titleMedium.font
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                        Repeater {
                            model: root.includes
                            Row {
                                required property var modelData
                                spacing: 8
                                Rectangle {
                                    width: 32
                                    height: 32
                                    radius: 6
                                    color: "white"
                                    Image { anchors.fill: parent; anchors.margins: 3; source: modelData.picture; sourceSize: Qt.size(64, 64) }
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
