import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The client's picture, name and e-mail address; while the invitation is pending a "Pending" badge and the
// two invitation actions, each with its own spinner.
Row {
    id: root
    required property CoachClientPageViewModel model

    objectName: "clientDetailsRow"
    spacing: 8

    MyCard {
        width: 70
        height: 70
        Image {
            id: picture
            objectName: "clientPicture"
            anchors.fill: parent
            source: root.model.avatarUrl
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        // Until the picture is there (and offline, where it never comes), the person's symbol.
        MaterialIcon {
            objectName: "clientPictureFallback"
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            name: "person"
            size: 36
            color: Theme.textAlpha
        }
    }
    Column {
        width: root.width - 78
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            width: parent.width
            spacing: 8
            Text {
                objectName: "clientName"
                width: Math.min(implicitWidth, parent.width - (pending.visible ? pending.width + 8 : 0) - (you.visible ? you.width + 8 : 0))
                text: root.model.username
                elide: Text.ElideRight
                font: Theme.titleMedium.font
                color: Theme.text
            }
            // The badge and the chip are made only for a client they describe.
            Loader {
                id: pending
                active: root.model.isPending
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Rectangle {
                    objectName: "pendingBadge"
                    width: pendingText.implicitWidth + 16
                    height: pendingText.implicitHeight + 4
                    radius: 12
                    color: Qt.rgba(1, 0.6, 0, 0.15)
                    Text {
                        id: pendingText
                        anchors.centerIn: parent
                        text: Texts.coaching.clientPage.pending
                        font.family: Theme.labelSmall.font.family
                        font.pixelSize: Theme.labelSmall.font.pixelSize
                        font.weight: Font.Medium
                        color: "#e65100"
                    }
                }
            }
            Loader {
                id: you
                active: root.model.isMe
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: MyChipAccent {
                    objectName: "youChip"
                    label: Texts.coaching.clientPage.you
                }
            }
        }
        Row {
            width: parent.width
            spacing: 8
            Text {
                objectName: "clientEmail"
                width: Math.min(implicitWidth, parent.width - 24)
                text: root.model.email
                elide: Text.ElideRight
                font: Theme.bodyMedium.font
                color: Qt.alpha(Theme.text, 0.5)
            }
            MaterialIcon {
                objectName: "copyEmail"
                name: "content_copy"
                size: 16
                color: Theme.textAlpha
                anchors.verticalCenter: parent.verticalCenter
                TapHandler { onTapped: root.model.copyEmail() }
            }
        }
        // Only a pending invitation has actions, each with a spinner: most clients' pages make none of them.
        Loader {
            active: root.model.isPending
            visible: active
            width: parent.width
            sourceComponent: Flow {
                objectName: "invitationActions"
                spacing: 8
                Repeater {
                    model: [
                        { name: "resend", icon: "send", text: Texts.coaching.clientPage.resendInvitation },
                        { name: "link", icon: "link", text: Texts.coaching.clientPage.viewInviteLink }
                    ]
                    delegate: Row {
                        id: action
                        required property var modelData
                        readonly property bool busy: action.modelData.name === "resend" ? root.model.resending : root.model.fetchingLink
                        objectName: "invitation_" + action.modelData.name
                        topPadding: 4
                        spacing: 4
                        BusyIndicator { visible: action.busy; running: visible; width: 12; height: 12; padding: 0 }
                        MaterialIcon { visible: !action.busy; name: action.modelData.icon; size: 14; color: Theme.primaryAccent }
                        Text { text: action.modelData.text; font: Theme.bodySmall.font; color: Theme.primaryAccent }
                        TapHandler {
                            onTapped: action.modelData.name === "resend" ? root.model.resendInvitation() : root.model.viewInviteLink()
                        }
                    }
                }
            }
        }
    }
}
