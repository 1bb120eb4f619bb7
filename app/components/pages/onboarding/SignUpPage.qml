import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Onboarding

// The sign-up page of the client editions, in the forced dark look: the banner at half strength, the
// heading, the e-mail sign-up block and the ways on. A window lower than 700 gets the compact page.
ThemeBrightnessOverride {
    id: root
    required property SignUpPageViewModel model
    readonly property Theme theme: ThemeBrightnessOverride.theme
    readonly property bool compact: root.model.isCompact(root.height)
    readonly property real margin: root.compact ? 16 : 32

    objectName: "signUpPage"
    Material.theme: Material.Dark

    BannerBackdrop {
        id: backdrop
        anchors.fill: parent
        source: root.model.bannerSource
        color: root.theme.background00
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: root.margin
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
                    PageHeading { width: upper.width; title: Texts.app.login.signUp; windowHeight: root.height }
                    EmailSignup {
                        width: upper.width
                        form: root.model.signup
                        dense: root.compact
                        blurredBackdrop: backdrop.blurred
                        onTermsClicked: root.model.openTerms()
                        onPrivacyClicked: root.model.openPrivacyPolicy()
                    }
                }
                // Pushes the buttons to the bottom while there is room; the coaching platform's page scrolls.
                Item {
                    width: 1
                    height: root.model.isCoachingPlatform ? 0 : Math.max(0, scroller.height - upper.height - lower.height)
                }
                Column {
                    id: lower
                    width: content.width
                    LandingButton {
                        objectName: "signUpButton"
                        width: Math.min(lower.width, 500)
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: root.model.isCoachingPlatform ? Texts.app.login.registerAsCoach : Texts.app.login.signUp
                        onClicked: root.model.signup.signUp()
                    }
                    Item { width: 1; height: 8 }
                    TextLinkButton {
                        objectName: "goToLoginButton"
                        width: lower.width
                        label: Texts.app.login.alreadyRegisteredLogin
                        topPadding: root.compact ? 0 : 10
                        bottomPadding: root.compact ? 0 : 16
                        onClicked: root.model.goToLogin()
                    }
                }
            }
        }
    }
}
