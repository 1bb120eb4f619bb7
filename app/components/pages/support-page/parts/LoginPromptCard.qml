import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// Asks a signed-out sender to sign in first, so that support sees the account.
MyCard {
    id: root
    signal login()
    color: Theme.background10
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.m
        Row {
            width: column.width
            spacing: Theme.spacing.m
            MaterialIcon { id: infoIcon; name: "info"; color: Theme.primaryAccent }
            Text {
                objectName: "loginPromptText"
                width: column.width - infoIcon.width - Theme.spacing.m
                text: Texts.app.supportPage.loginPromptMessage
                wrapMode: Text.WordWrap
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
        KitFilledButton {
            objectName: "loginPromptButton"
            tonal: true
            iconName: "login"
            text: Texts.app.supportPage.loginPromptButton
            onClicked: root.login()
        }
    }
}
