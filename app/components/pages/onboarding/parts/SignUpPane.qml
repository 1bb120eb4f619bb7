import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Onboarding

// The sign-up pane of the product landing page; the narrow layout uses the dense form.
Column {
    id: root
    required property MovaraLandingViewModel model
    property bool dense: false

    // Below 992 the pane fills the window's height, its ways on at the bottom; from 992 it is as high as its
    // content.
    property real availableHeight: 0

    spacing: 0

    Column {
        id: upper
        width: root.width
        Text {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: Texts.app.login.signUp
            color: "white"
            font.pixelSize: 26
            font.bold: true
            bottomPadding: 24
        }
        EmailSignup {
            width: root.width
            form: root.model.signup
            dense: root.dense
            fieldSpacing: root.dense ? 16 : 24
            onTermsClicked: root.model.openTerms()
            onPrivacyClicked: root.model.openPrivacyPolicy()
        }
    }
    // The free height pushes the buttons down.
    Item { width: 1; height: Math.max(0, root.availableHeight - upper.height - lower.height) }
    Column {
        id: lower
        width: root.width
        Item { width: 1; height: 24 }
        LandingButton {
            objectName: "signUpButton"
            width: Math.min(root.width, 500)
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.model.isCoachingPlatform ? Texts.app.login.registerAsCoach : Texts.app.login.signUp
            onClicked: root.model.signup.signUp()
        }
        Item { width: 1; height: 16 }
        TextLinkButton {
            objectName: "backButton"
            width: root.width
            label: Texts.app.general.goBack
            onClicked: root.model.goBack()
        }
        Item { width: 1; height: 8 }
        TermsLine {
            onTermsClicked: root.model.openTerms()
            onPrivacyClicked: root.model.openPrivacyPolicy()
        }
    }
}
