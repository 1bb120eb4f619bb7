import QtQuick
import Movara.Shared

// One section of the filter sheet: its header row with the badge and the expand icon, and its rows while open.
Column {
    id: root
    required property string title
    property string badge: ""
    property bool open: false
    default property alias rows: content.data
    signal toggled()

    MouseArea {
        objectName: "sectionHeader"
        width: parent.width
        height: 52
        onClicked: root.toggled()
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacing.m
            spacing: Theme.spacing.s
            Text { text: root.title; color: Theme.text; font: Theme.titleSmall.font; anchors.verticalCenter: parent.verticalCenter }
            Rectangle {
                objectName: "sectionBadge"
                visible: root.badge.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(20, badgeText.implicitWidth + 10)
                height: 20
                radius: 10
                color: Theme.primaryAccent
                Text { id: badgeText; anchors.centerIn: parent; text: root.badge; color: Theme.background00; font: Theme.bodySmall.font }
            }
        }
        MaterialIcon {
            anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
            name: root.open ? "expand_less" : "expand_more"
            size: Theme.sizes.iconMedium
            color: Theme.text
        }
    }
    Column {
        id: content
        width: parent.width
        visible: root.open
        height: root.open ? implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
    }
}
