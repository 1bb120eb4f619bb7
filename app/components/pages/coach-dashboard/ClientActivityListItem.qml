import QtQuick
import Movara.Shared

// One activity of the feed: the type icon (or the client's picture with the type as a badge), the sentence,
// the type label in the type's colour and the activity's age. A placeholder row shows neutral shapes.
MyCard {
    id: root
    required property string sentence
    required property string typeLabel
    required property string icon
    required property var typeColor
    required property string age
    required property string avatarUrl
    required property bool showsAvatar
    required property bool isPlaceholder

    readonly property color tone: root.typeColor !== undefined && root.typeColor.valid ? root.typeColor : Theme.primaryAccent

    signal clicked()

    objectName: "clientActivityListItem"
    tappable: !root.isPlaceholder
    implicitHeight: 72
    onTapped: root.clicked()

    Item {
        id: leading
        x: 12
        y: 12
        width: 48
        height: 48
        Rectangle {
            visible: !root.showsAvatar
            anchors.fill: parent
            radius: 12
            color: Qt.alpha(root.tone, 0.1)
            MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 24; color: root.tone }
        }
        Rectangle {
            visible: root.showsAvatar
            anchors.fill: parent
            radius: width / 2
            color: "#e0e0e0"
            border.width: 2
            border.color: Qt.alpha(root.tone, 0.3)
            clip: true
            MaterialIcon { anchors.centerIn: parent; name: "person"; size: 24; color: "#9e9e9e"; visible: picture.status !== Image.Ready }
            Image {
                id: picture
                objectName: "activityAvatar"
                anchors.fill: parent
                anchors.margins: 2
                source: root.showsAvatar ? root.avatarUrl : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        Rectangle {
            visible: root.showsAvatar
            x: parent.width - width + 2
            y: parent.height - height + 2
            width: 22
            height: 22
            radius: 11
            color: root.tone
            border.width: 2
            border.color: Theme.background10
            MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 12; color: "white" }
        }
    }
    Column {
        x: leading.x + leading.width + 12
        width: root.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            objectName: "activitySentence"
            width: parent.width
            text: root.sentence
            elide: Text.ElideRight
            font: Theme.titleSmall.font
            color: Theme.text
        }
        Item {
            width: parent.width
            height: typePill.height
            Rectangle {
                id: typePill
                width: typeText.implicitWidth + 12
                height: typeText.implicitHeight + 4
                radius: 4
                color: Qt.alpha(root.tone, 0.1)
                Text {
                    id: typeText
                    objectName: "activityTypeLabel"
                    anchors.centerIn: parent
                    text: root.typeLabel
                    font.family: Theme.labelSmall.font.family
                    font.pixelSize: Theme.labelSmall.font.pixelSize
                    font.weight: Font.Medium
                    color: root.tone
                }
            }
            Text {
                objectName: "activityAge"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: root.age
                font.pixelSize: 11
                color: Qt.alpha(Theme.textAlpha, 0.5)
            }
        }
    }
    // Made only for the placeholder rows shown while the first page loads, not for each loaded row.
    Loader {
        anchors.fill: parent
        active: root.isPlaceholder
        sourceComponent: SkeletonCover { active: true }
    }
}
