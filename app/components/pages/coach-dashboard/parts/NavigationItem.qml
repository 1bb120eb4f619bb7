import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One entry of the workspace's navigation: its symbol and title, in the accent on a faint accent ground while
// its page is the one shown.
Rectangle {
    id: root
    required property var item
    required property bool active

    signal tapped()

    objectName: "navigationItem" + root.item.index
    implicitHeight: Math.max(40, row.implicitHeight + Theme.spacing.xs)
    radius: 8
    // The accent at 38 of 255.
    color: root.active ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 38 / 255) : "transparent"

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Theme.spacing.s
        anchors.rightMargin: Theme.spacing.s
        spacing: Theme.spacing.m
        MaterialIcon {
            name: root.item.icon
            size: 20
            color: root.active ? Theme.primaryAccent : Theme.textAlpha
        }
        Text {
            Layout.fillWidth: true
            text: root.item.title
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: 16
            font.weight: Font.Medium
            color: root.active ? Theme.primaryAccent : Theme.textAlpha
            elide: Text.ElideRight
        }
        Text {
            objectName: "navigationBadge"
            visible: root.item.badge.length > 0
            text: root.item.badge
            font: Theme.labelSmall.font
            color: Theme.primaryAccent
        }
        Loader {
            objectName: "navigationUnreadMessages"
            active: root.item.countsUnreadMessages
            visible: active
            sourceComponent: AllUnreadMessagesBadge {}
        }
    }
    TapHandler { onTapped: root.tapped() }
}
