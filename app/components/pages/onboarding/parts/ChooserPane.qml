import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Onboarding

// The first pane of the product landing page: what the platform offers, and the ways to register or log in.
Column {
    id: root
    required property MovaraLandingViewModel model
    // The wide layout shows the branding beside the pane and a heading in it; the narrow one the branding.
    property bool large: false

    // Below 992 the pane fills the window's height, its ways on at the bottom; from 992 it is as high as its
    // content.
    property real availableHeight: 0

    spacing: 0

    Column {
        id: upper
        width: root.width
        // Made only in the narrow layout: the wide one shows the branding beside the pane.
        Loader {
            active: !root.large
            visible: active
            width: root.width
            sourceComponent: Branding {}
        }
        Text {
            objectName: "chooserHeading"
            visible: root.large
            width: root.width
            text: Texts.app.landing.coachingPlatformTitle
            color: "white"
            font.pixelSize: 28
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            bottomPadding: 8
        }
        Text {
            width: root.width
            text: Texts.app.landing.coachingPlatformSubtitle
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: root.large ? 16 : 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            topPadding: root.large ? 0 : 6
            bottomPadding: 32
        }
    }
    // The free height lies between the presentation and the claims.
    Item { width: 1; height: Math.max(0, root.availableHeight - upper.height - lower.height) }
    Column {
        id: lower
        width: root.width
        Repeater {
            model: root.model.featureBullets
            delegate: FeatureBullet {
                required property var modelData
                width: root.width
                icon: modelData.icon
                text: modelData.text
            }
        }
        Item { width: 1; height: root.large ? 40 : 16 }
        LandingButton {
            objectName: "signUpButton"
            width: Math.min(root.width, 500)
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.model.isCoachingPlatform ? Texts.app.login.registerAsCoach : Texts.app.login.signUp
            onClicked: root.model.showSignUp()
        }
        Item { width: 1; height: 12 }
        LandingButton {
            objectName: "loginButton"
            width: Math.min(root.width, 500)
            anchors.horizontalCenter: parent.horizontalCenter
            filled: false
            label: Texts.app.login.login
            onClicked: root.model.showLogin()
        }
        // A client joins by the coach's invitation: its mail holds the link that signs them in.
        Loader {
            active: root.model.isCoachingPlatform
            visible: active
            width: root.width
            sourceComponent: Column {
                topPadding: 12
                Text {
                    objectName: "clientInvitationHint"
                    width: root.width
                    text: Texts.coaching.signInLink.clientHint
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                TextLinkButton {
                    objectName: "chooserSignInLinkButton"
                    width: root.width
                    label: Texts.coaching.signInLink.haveLink
                    onClicked: root.model.showLinkSignIn()
                }
            }
        }
        Item { width: 1; height: 16 }
        TermsLine {
            onTermsClicked: root.model.openTerms()
            onPrivacyClicked: root.model.openPrivacyPolicy()
        }
    }
}
