import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// A coach's invitation into an organisation on the start page: who invites and where to, with the answers.
MyCard {
    id: root
    required property string title
    required property string subtitle

    signal accepted()
    signal declined()

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l
    color: Theme.background00
    borderWidth: 2
    borderColor: Theme.primaryAccent

    ColumnLayout {
        id: column
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.s

        RowLayout {
            spacing: Theme.spacing.m
            MaterialIcon { name: "mail"; size: 24; color: Theme.primaryAccent }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xxs
                Text {
                    Layout.fillWidth: true
                    text: root.subtitle
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "invitationTitle"
                    Layout.fillWidth: true
                    text: root.title
                    textFormat: Text.PlainText
                    font.family: Theme.titleMedium.font.family
                    font.pixelSize: Theme.titleMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                    elide: Text.ElideRight
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacing.s
            Button {
                objectName: "declineInvitation"
                flat: true
                text: Texts.app.homePageStart.declineInvitation
                enabled: root.enabled
                onClicked: root.declined()
            }
            KitFilledButton {
                objectName: "acceptInvitation"
                text: Texts.app.homePageStart.acceptInvitation
                enabled: root.enabled
                onClicked: root.accepted()
            }
        }
    }
}
