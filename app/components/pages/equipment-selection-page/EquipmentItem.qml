import QtQuick
import QtQuick.Controls
import Movara.Shared

// One piece of equipment as a row: its picture in a small white box, its name and subtitle, and a check mark
// that shows the choice. A tap anywhere on the row is the row's tap. A picker holds every tile at once, so a
// tile makes only what it shows: the info button and its dialog of sub-equipment exist only for equipment
// that holds other equipment, and the dialog only while it is open.
AbstractButton {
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

    implicitHeight: Math.max(64, texts.implicitHeight + 16)
    background: Rectangle {
        color: root.isSelected ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.18)
                               : Theme.foreground
    }
    contentItem: Item {
        Rectangle {
            id: pictureBox
            objectName: "equipmentPicture"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 8
            color: "white"
            clip: true
            Image {
                objectName: "assetImage"
                anchors.fill: parent
                anchors.margins: 4
                source: root.assetImage
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(96, 96)
                visible: !catalogueImage.item || catalogueImage.item.status !== Image.Ready
            }
            // The catalogue's picture over the drawing once it has loaded; a failed load leaves the drawing.
            Loader {
                id: catalogueImage
                anchors.fill: parent
                active: root.imageUrl.length > 0
                sourceComponent: Image {
                    objectName: "catalogueImage"
                    source: root.imageUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
            }
        }
        Column {
            id: texts
            anchors.left: pictureBox.right
            anchors.leftMargin: 12
            anchors.right: info.active ? info.left : check.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "equipmentTitle"
                width: parent.width
                text: root.title
                font: Theme.bodyMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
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
        Loader {
            id: info
            anchors.right: check.left
            anchors.verticalCenter: parent.verticalCenter
            active: root.subEquipment.length > 0
            sourceComponent: ToolButton {
                objectName: "equipmentInfo"
                contentItem: MaterialIcon { name: "info"; size: 20; color: Theme.mutedText }
                onClicked: includesDialog.createObject(root).open()
            }
        }
        // Shows the choice only; the row takes the tap.
        MaterialIcon {
            id: check
            objectName: "equipmentCheck"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: root.isSelected ? "check_box" : "check_box_outline_blank"
            size: 24
            color: root.isSelected ? Theme.primaryAccent : Theme.mutedText
        }
    }

    // What the combination holds; closed by a tap outside it, and gone once closed.
    Component {
        id: includesDialog
        Popup {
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
