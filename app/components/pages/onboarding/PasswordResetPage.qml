import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Onboarding

// The page that a password reset link opens in the client editions: the banner at half strength over the
// page colour and the new password's form in a frosted card, as on the login page.
Item {
    id: root
    required property PasswordResetViewModel model

    objectName: "passwordResetPage"

    BannerBackdrop {
        id: backdrop
        anchors.fill: parent
        color: Theme.background00
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 32
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            width: scroller.width
            GlassCard {
                width: Math.min(container.width, 600)
                anchors.horizontalCenter: parent.horizontalCenter
                framed: !Responsive.isExtremeSmallScreen(root.width)
                blurredBackdrop: backdrop.blurred
                Column {
                    width: parent.width
                    spacing: 16
                    ResetPasswordPane {
                        width: parent.width
                        form: root.model
                        textColor: Theme.text
                        blurredBackdrop: backdrop.blurred
                    }
                    TextLinkButton {
                        objectName: "backButton"
                        width: parent.width
                        label: Texts.app.general.goBack
                        onClicked: root.model.cancel()
                    }
                }
            }
        }
    }
}
