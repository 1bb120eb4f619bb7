import QtQuick
import QtQuick.Controls
import Movara.Shared

// One piece of equipment as a row: its picture in a small white box, its name and subtitle, and a check box
// that shows the choice. A tap anywhere on the row, the check box included, is the row's tap.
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
                visible: catalogueImage.status !== Image.Ready
            }
            // The catalogue's picture over the drawing once it has loaded; a failed load leaves the drawing.
            Image {
                id: catalogueImage
                objectName: "catalogueImage"
                anchors.fill: parent
                source: root.imageUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
        }
        Column {
            id: texts
            anchors.left: pictureBox.right
            anchors.leftMargin: 12
            anchors.right: info.visible ? info.left : check.left
            anchors.verticalCenter: parent.verticalCenter
            Label {
                objectName: "equipmentTitle"
                width: parent.width
                text: root.title
                font: Theme.bodyMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "subEquipment"
                width: parent.width
                visible: root.subEquipment.length > 0
                text: root.subEquipment
                font: Theme.bodySmall.font
                color: Theme.mutedText
            }
            Label {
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
            anchors.right: check.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.subEquipment.length > 0
            contentItem: MaterialIcon { name: "info"; size: 20; color: Theme.mutedText }
            onClicked: includesDialog.open()
        }
        CheckBox {
            id: check
            objectName: "equipmentCheck"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: root.isSelected
            // Shows the choice only; the row takes the tap.
            enabled: false
            opacity: 1
        }
        MouseArea {
            anchors.fill: check
            onClicked: root.clicked()
        }
    }

    // What the combination holds; closed by a tap outside it.
    Popup {
        id: includesDialog
        objectName: "includesDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 360)
        modal: true
        padding: 16
        background: Rectangle { color: Theme.foreground; radius: 16 }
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
