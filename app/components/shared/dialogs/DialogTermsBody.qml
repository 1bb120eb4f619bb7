import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The sign-up terms: a sentence with the two links, and the box that allows e-mails with offers.
Column {
    id: root
    required property bool checked

    signal toggled(bool checked)
    signal linkActivated(string link)

    readonly property var texts: Texts.app.showTosAndEmailPermissionDialog

    spacing: Theme.spacing.s

    Text {
        objectName: "termsText"
        width: parent.width
        textFormat: Text.StyledText
        // The two links name what to open; the stack's owner turns them into the edition's addresses.
        text: root.texts.message + "<a href=\"terms\">" + root.texts.tos + "</a>" + root.texts.andThe
              + "<a href=\"privacy\">" + root.texts.privacyPolicy + "</a>"
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        linkColor: Theme.primaryText
        wrapMode: Text.Wrap
        onLinkActivated: link => root.linkActivated(link)

        HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
    CheckBox {
        id: permission
        objectName: "emailPermission"
        width: parent.width
        checked: root.checked
        padding: 0
        text: root.texts.iWouldLikeToReceiveInformationUpdatesAndSpecialOffersPerEmail
        font: Theme.bodyMedium.font
        Material.accent: Theme.primaryAccent
        contentItem: Text {
            leftPadding: Theme.spacing.xxl + Theme.spacing.s
            text: permission.text
            font: permission.font
            color: Theme.textAlpha
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        onToggled: root.toggled(checked)
    }
}
