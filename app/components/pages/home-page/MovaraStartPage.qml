import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// Where a signed-in user without organisation chooses the next step: create one, join one, or sign out.
Rectangle {
    id: root
    required property MovaraStartPageViewModel model

    objectName: "movaraStartPage"
    color: Theme.background00

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: Math.min(400, parent.width - 48)
            x: (parent.width - width) / 2
            y: Math.max(24, (parent.height - implicitHeight) / 2)
            spacing: Theme.spacing.l

            AppBranding {
                Layout.alignment: Qt.AlignHCenter
                size: 80
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Texts.app.startPage.welcome
                font.family: Theme.titleLarge.font.family
                font.pixelSize: Theme.titleLarge.font.pixelSize
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Texts.app.startPage.chooseNextStep
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
            Repeater {
                objectName: "invitations"
                model: root.model.invitations
                delegate: InvitationCard {
                    required property var modelData
                    required property int index
                    objectName: "invitation" + index
                    Layout.fillWidth: true
                    title: modelData.title
                    subtitle: modelData.subtitle
                    enabled: !root.model.answering
                    onAccepted: root.model.acceptInvitation(index)
                    onDeclined: root.model.declineInvitation(index)
                }
            }
            Text {
                objectName: "invitationError"
                Layout.fillWidth: true
                visible: root.model.errorText !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.model.errorText
                font: Theme.bodySmall.font
                color: Theme.error
                wrapMode: Text.Wrap
            }
            ActionCard {
                objectName: "createOrganizationAction"
                Layout.fillWidth: true
                iconName: "add_business"
                title: Texts.app.startPage.createOrganization
                subtitle: Texts.app.startPage.createOrganizationHint
                onTapped: root.model.createOrganization()
            }
            ActionCard {
                objectName: "joinOrganizationAction"
                Layout.fillWidth: true
                iconName: "group_add"
                title: Texts.app.startPage.joinOrganization
                subtitle: Texts.app.startPage.joinOrganizationHint
                isSecondary: true
                onTapped: root.model.joinOrganization()
            }
            Button {
                objectName: "signOutButton"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                enabled: !root.model.signingOut
                onClicked: root.model.signOut()
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: "logout"; size: Theme.sizes.iconMedium; color: Theme.mutedText }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.app.startPage.signOut
                        font: Theme.labelLarge.font
                        color: Theme.mutedText
                    }
                }
            }
        }
    }
}
