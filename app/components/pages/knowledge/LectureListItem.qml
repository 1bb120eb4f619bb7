import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One lecture of the athlete's list, 80 high: the thumbnail (or the media icon while it loads, when it
// fails and without one), the title and two lines of the body, and the media type badge.
MyCard {
    id: root
    required property var row

    objectName: "lectureListItem"
    height: 80
    tappable: !root.row.skeleton
    opacity: root.row.skeleton ? 0.4 : 1

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacing.s
        Rectangle {
            Layout.preferredWidth: 80
            Layout.fillHeight: true
            color: Theme.primaryAccentLight
            Image {
                id: picture
                objectName: "lectureThumbnail"
                anchors.fill: parent
                source: root.row.skeleton ? "" : root.row.thumbnail
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
            MaterialIcon {
                objectName: "lectureMediaIcon"
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready
                name: root.row.icon
                size: 32
                color: Theme.primaryText
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacing.xxs
            Text {
                Layout.fillWidth: true
                text: root.row.title
                font: Theme.titleMedium.font
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.row.body
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        Rectangle {
            objectName: "lectureTypeBadge"
            visible: root.row.badge.length > 0
            Layout.rightMargin: Theme.spacing.m
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: badgeText.implicitWidth + 2 * Theme.spacing.s
            implicitHeight: badgeText.implicitHeight + 2 * Theme.spacing.xs
            radius: 12
            color: Theme.secondaryAccentLight
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.row.badge
                font.pixelSize: Theme.labelSmall.font.pixelSize
                font.weight: Font.Bold
                color: Theme.darkText
            }
        }
    }
}
