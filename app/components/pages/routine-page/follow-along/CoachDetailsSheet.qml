import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// The coach's details over the page's lower edge: picture, name and title, the description and a chip per
// social account; a chip opens the account's address when it has one.
KitPopup {
    id: root
    objectName: "coachSheet"
    required property followAlongContent content

    parent: Overlay.overlay
    modal: true
    width: parent ? Math.min(parent.width, 640) : 640
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.min(sheetColumn.implicitHeight + 20, parent ? parent.height * 0.9 : 600)
    padding: 0
    background: Rectangle {
        color: Theme.background05
        radius: 20
        // Only the top corners round: the lower half is covered square.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    Column {
        id: sheetColumn
        x: 20
        width: root.width - 40
        spacing: 0
        Item { width: 1; height: 12 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: Qt.alpha(Theme.mutedText, 0.3)
        }
        Item { width: 1; height: 20 }
        Row {
            spacing: 14
            width: parent.width
            CoachAvatar { url: root.content.coachImageUrl; diameter: 64; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: parent.width - 64 - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    visible: text.length > 0
                    width: parent.width
                    text: root.content.coachName
                    font: Theme.titleLarge.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Label {
                    visible: text.length > 0
                    width: parent.width
                    text: root.content.coachTitle
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
        Item { width: 1; height: 20; visible: description.visible }
        Flickable {
            id: description
            visible: root.content.coachDescription.length > 0
            width: parent.width
            height: Math.min(descriptionText.implicitHeight,
                             (root.parent ? root.parent.height * 0.9 : 600) - 200)
            contentHeight: descriptionText.implicitHeight
            clip: true
            Label {
                id: descriptionText
                width: description.width
                text: root.content.coachDescription
                wrapMode: Text.Wrap
                color: Theme.text
            }
        }
        Item { width: 1; height: 20; visible: socials.visible }
        Flow {
            id: socials
            objectName: "coachSocials"
            visible: root.content.coachSocials.length > 0
            width: parent.width
            spacing: 8
            Repeater {
                model: root.content.coachSocials
                delegate: Button {
                    required property var modelData
                    objectName: "socialChip"
                    flat: true
                    icon.width: 16
                    text: modelData.label
                    contentItem: Row {
                        spacing: 6
                        MaterialIcon { name: "link"; size: 16; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: modelData.label; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                    }
                    background: Rectangle { radius: 8; color: "transparent"; border.color: Theme.background10; border.width: 1 }
                    onClicked: if (modelData.url.length > 0) KitServices.openLink(modelData.url)
                }
            }
        }
        Item { width: 1; height: 20 }
    }
}
