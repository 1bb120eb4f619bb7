import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.MlCapturePage

// The live sessions, newest first: a join button for an idle one, the status of any other.
Column {
    id: root
    required property MlCapturePageViewModel model

    spacing: Theme.spacing.s

    Text {
        objectName: "noLiveSessions"
        visible: root.model.liveSessions.length === 0
        width: root.width
        wrapMode: Text.Wrap
        text: root.model.noSessionsText
        font: Theme.bodyMedium.font
        color: "#9E9E9E"
    }
    Repeater {
        objectName: "liveSessionCards"
        model: root.model.liveSessions
        Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "liveSession_" + index
            width: root.width
            height: Math.max(texts.implicitHeight, join.implicitHeight) + 2 * Theme.spacing.m
            radius: 12
            color: Theme.background05
            Column {
                id: texts
                anchors { left: parent.left; right: trailing.left; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
                Text {
                    text: card.modelData.title
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
                Text {
                    text: card.modelData.subtitle
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
            Item {
                id: trailing
                anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
                width: card.modelData.joinable ? join.implicitWidth : status.implicitWidth
                height: join.implicitHeight
                MlCaptureFilledButton {
                    id: join
                    objectName: "joinButton"
                    anchors.right: parent.right
                    visible: card.modelData.joinable
                    pixelSize: 14
                    text: Texts.devTools.mlCapture.join
                    onClicked: root.model.openJoinSheet(card.index)
                }
                Text {
                    id: status
                    objectName: "sessionStatus"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: !card.modelData.joinable
                    text: card.modelData.statusText
                    font: Theme.bodyMedium.font
                    color: "#9E9E9E"
                }
            }
        }
    }
}
