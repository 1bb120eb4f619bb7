import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One logged assistant conversation: assistant, model, user and organisation, when and at what cost.
Item {
    id: root
    required property int index
    required property string avatarUrl
    required property string assistant
    required property string details
    required property string identity
    required property string timeAgo
    required property string cost
    required property AdminAiConversationsListModel list
    objectName: "conversation" + root.index
    width: parent ? parent.width : 0
    implicitHeight: Math.max(lines.implicitHeight, 48) + 2 * Theme.spacing.s

    TapHandler { onTapped: root.list.openDetail(root.index) }
    Rectangle { visible: root.index > 0; width: root.width; height: 1; color: Theme.faintText }
    RoundedImage {
        id: avatar
        objectName: "conversationAvatar"
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        source: root.avatarUrl
        placeholderIcon: "person"
        TapHandler { onTapped: root.list.openClient(root.index) }
    }
    Column {
        id: lines
        anchors { left: avatar.right; leftMargin: Theme.spacing.m; right: trailing.left; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        Text { objectName: "assistant"; width: parent.width; text: root.assistant; elide: Text.ElideRight; color: Theme.text; font: Theme.titleSmall.font }
        Text { objectName: "details"; width: parent.width; text: root.details; elide: Text.ElideRight; color: Theme.textAlpha; font: Theme.bodySmall.font }
        Text { objectName: "identity"; width: parent.width; text: root.identity; elide: Text.ElideRight; color: Theme.textAlpha; font: Theme.bodySmall.font }
    }
    Column {
        id: trailing
        anchors { right: chevron.left; verticalCenter: parent.verticalCenter }
        Text { objectName: "timeAgo"; anchors.right: parent.right; text: root.timeAgo; color: Theme.textAlpha; font: Theme.bodySmall.font }
        Text { objectName: "cost"; anchors.right: parent.right; visible: root.cost.length > 0; text: root.cost; color: Theme.textAlpha; font: Theme.bodySmall.font }
    }
    MaterialIcon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.textAlpha
    }
}
