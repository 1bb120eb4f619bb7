import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Onboarding

// The login page of the client editions: the banner at half strength over the page colour, the heading, the
// login form (in a frosted card from 768 up) and the ways on. It keeps the App's brightness.
Item {
    id: root
    required property LoginPageViewModel model

    objectName: "loginPage"

    BannerBackdrop {
        id: backdrop
        anchors.fill: parent
        source: root.model.bannerSource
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
            Column {
                id: content
                Column {
                    id: upper
                    width: content.width
                    PageHeading { width: upper.width; title: Texts.app.landing.login; windowHeight: root.height }
                    GlassCard {
                        width: Math.min(upper.width, 600)
                        anchors.horizontalCenter: parent.horizontalCenter
                        framed: !Responsive.isExtremeSmallScreen(root.width)
                        blurredBackdrop: backdrop.blurred
                        LoginForm {
                            width: parent.width
                            form: root.model.loginForm
                            blurredBackdrop: backdrop.blurred
                        }
                    }
                    Item { width: 1; height: 32 }
                    Text {
                        objectName: "generalError"
                        visible: text.length > 0
                        width: upper.width
                        text: root.model.loginForm.generalError
                        color: Theme.error
                        wrapMode: Text.Wrap
                    }
                }
                // Pushes the buttons to the bottom of the window while there is room.
                Item { width: 1; height: Math.max(0, scroller.height - upper.height - lower.height) }
                Column {
                    id: lower
                    width: content.width
                    TextLinkButton {
                        objectName: "forgotPasswordButton"
                        width: lower.width
                        label: Texts.app.login.forgotPassword
                        onClicked: root.model.forgotPassword()
                    }
                    Item { width: 1; height: 8 }
                    LandingButton {
                        objectName: "loginButton"
                        width: Math.min(lower.width, 500)
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: Texts.app.login.login
                        onClicked: root.model.loginForm.signIn()
                    }
                    Item { width: 1; height: 8 }
                    TextLinkButton {
                        objectName: "signUpHereButton"
                        width: lower.width
                        label: Texts.app.login.signUpHere
                        onClicked: root.model.openSignUp()
                    }
                }
            }
        }
    }
}
