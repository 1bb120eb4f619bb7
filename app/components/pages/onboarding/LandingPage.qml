import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The start page of the client editions, in the forced dark look: the banner covering the window under two
// darkening gradients, the edition's mark at the top and the ways in at the bottom.
ThemeBrightnessOverride {
    id: root
    required property LandingViewModel model
    readonly property Theme theme: ThemeBrightnessOverride.theme

    objectName: "landingPage"
    Material.theme: Material.Dark

    Image {
        objectName: "banner"
        anchors.fill: parent
        source: root.model.bannerSource
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }
    Rectangle {
        width: root.width
        height: root.height / 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 171 / 255) }
            GradientStop { position: 1; color: "transparent" }
        }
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
                    Item { width: 1; height: root.height * 0.07 }
                    Branding {
                        objectName: "branding"
                        width: upper.width
                        stacked: false
                    }
                }
                Item { width: 1; height: Math.max(0, scroller.height - upper.height - lower.height) }
                Column {
                    id: lower
                    width: content.width
                    Loader {
                        objectName: "emailLinkFooter"
                        active: root.model.showsEmailLinkFooter
                        visible: active
                        width: lower.width
                        sourceComponent: EmailLinkLoginFooter { model: root.model.linkFooter }
                    }
                    Item { width: 1; height: root.model.showsEmailLinkFooter ? 16 : 0 }
                    LandingButton {
                        objectName: "loginButton"
                        width: Math.min(lower.width, 500)
                        anchors.horizontalCenter: parent.horizontalCenter
                        filled: false
                        label: Texts.app.login.login
                        onClicked: root.model.openLogin()
                    }
                    Item { width: 1; height: 16 }
                    LandingButton {
                        objectName: "signUpButton"
                        width: Math.min(lower.width, 500)
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: Texts.app.login.signUp
                        onClicked: root.model.openSignUp()
                    }
                    Item { width: 1; height: 8 }
                    Text {
                        objectName: "orContinueWith"
                        visible: root.model.hasAuthProviders
                        width: lower.width
                        topPadding: 8
                        bottomPadding: 8
                        text: Texts.app.login.orContinueWith.toUpperCase()
                        color: root.theme.textAlpha
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                    }
                    AuthProviderButtons {
                        objectName: "providerButtons"
                        visible: root.model.hasAuthProviders
                        width: lower.width
                        model: root.model.providers
                    }
                    TextLinkButton {
                        objectName: "skipSignUpButton"
                        visible: root.model.allowSkipLogin
                        width: lower.width
                        topPadding: 10
                        bottomPadding: 16
                        label: Texts.app.login.signInLater
                        onClicked: root.model.skip()
                    }
                }
            }
        }
    }
}
