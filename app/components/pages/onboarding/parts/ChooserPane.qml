import QtQuick
import Movara.Shared
import Movara.Onboarding

// The first pane of the product landing page: what the platform offers, and the ways to register or log in.
Column {
    id: root
    required property MovaraLandingViewModel model
    // The wide layout shows the branding beside the pane and a heading in it; the narrow one the branding.
    property bool large: false

    spacing: 0

    Column {
        visible: !root.large
        width: root.width
        spacing: 6
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/icons/movara-icon.png"
            sourceSize: Qt.size(70, 70)
            width: 70
            height: 70
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Theme.displayName
            color: "white"
            font.pixelSize: 30
            font.bold: true
        }
    }
    Text {
        objectName: "chooserHeading"
        visible: root.large
        width: root.width
        text: "All-In-One Coaching Platform"
        color: "white"
        font.pixelSize: 28
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        bottomPadding: 8
    }
    Text {
        width: root.width
        text: "Everything coaches and clients need in one place"
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: root.large ? 16 : 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        topPadding: root.large ? 0 : 6
        bottomPadding: 32
    }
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
        width: root.width
        label: root.model.isCoachingPlatform ? "Register as Coach" : Texts.app.login.signUp
        onClicked: root.model.showSignUp()
    }
    Item { width: 1; height: 12 }
    LandingButton {
        objectName: "loginButton"
        width: root.width
        filled: false
        label: Texts.app.login.login
        onClicked: root.model.showLogin()
    }
    Item { width: 1; height: 16 }
    TermsLine {
        onTermsClicked: root.model.openTerms()
        onPrivacyClicked: root.model.openPrivacyPolicy()
    }
}
