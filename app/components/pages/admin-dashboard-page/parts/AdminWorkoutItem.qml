import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One finished workout: routine, athlete, when it ended, how long it took and its progress media.
Item {
    id: root
    required property int index
    required property string avatarUrl
    required property string routineName
    required property string identity
    required property string timeAgo
    required property string duration
    required property int mediaCount
    required property AdminWorkoutListModel list
    objectName: "workout" + root.index
    width: parent ? parent.width : 0
    implicitHeight: Math.max(lines.implicitHeight, 48) + 2 * Theme.spacing.s

    TapHandler { onTapped: root.list.openLog(root.index) }
    Rectangle { visible: root.index > 0; width: root.width; height: 1; color: Theme.faintText }
    RoundedImage {
        id: avatar
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        source: root.avatarUrl
        placeholderIcon: "person"
    }
    Column {
        id: lines
        anchors { left: avatar.right; leftMargin: Theme.spacing.m; right: chevron.left; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        Text { objectName: "routineName"; width: parent.width; text: root.routineName; elide: Text.ElideRight; color: Theme.text; font: Theme.titleSmall.font }
        Text { objectName: "identity"; width: parent.width; text: root.identity; elide: Text.ElideRight; color: Theme.textAlpha; font: Theme.bodySmall.font }
        Row {
            spacing: 0
            Text {
                objectName: "timing"
                text: root.timeAgo + (root.duration.length > 0 ? " \u00b7 " + root.duration : "")
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
            Text { visible: root.mediaCount > 0; text: " \u00b7 "; color: Theme.textAlpha; font: Theme.bodySmall.font }
            MaterialIcon { visible: root.mediaCount > 0; name: "photo_camera"; size: 14; color: Theme.textAlpha }
            Text { objectName: "mediaCount"; visible: root.mediaCount > 0; text: root.mediaCount; color: Theme.textAlpha; font: Theme.bodySmall.font }
        }
    }
    MaterialIcon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.textAlpha
    }
}
