import QtQuick
import Movara.Shared
import Movara.Onboarding

// The pane of the product landing page that takes a sign-in link pasted from a mail, as a desktop without a
// handler for the App's links hands one over.
Column {
    id: root
    required property MovaraLandingViewModel model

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
            text: Texts.coaching.signInLink.loginWithLink
            color: "white"
            font.pixelSize: 26
            font.bold: true
            wrapMode: Text.Wrap
            bottomPadding: 24
        }
        FormTextField {
            objectName: "signInLinkField"
            width: Math.min(root.width, 600)
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.signInLink
            hintText: Texts.coaching.signInLink.pasteHint
            errorText: root.model.signInLinkError
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
            onEdited: (text) => root.model.signInLink = text
            onSubmitted: root.model.openSignInLink()
        }
    }
    // The free height pushes the buttons down.
    Item { width: 1; height: Math.max(0, root.availableHeight - upper.height - lower.height) }
    Column {
        id: lower
        width: root.width
        Item { width: 1; height: 16 }
        LandingButton {
            objectName: "signInLinkSubmit"
            width: Math.min(root.width, 500)
            anchors.horizontalCenter: parent.horizontalCenter
            label: Texts.coaching.signInLink.loginWithLink
            onClicked: root.model.openSignInLink()
        }
        Item { width: 1; height: 16 }
        Text {
            objectName: "invitedHint"
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: Texts.coaching.signInLink.invitedHint
            color: "white"
            opacity: 0.8
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 8 }
        TextLinkButton {
            objectName: "askForLinkButton"
            width: root.width
            label: Texts.coaching.signInLink.askForLink
            onClicked: root.model.askForLoginLink()
        }
        Item { width: 1; height: 8 }
        TextLinkButton {
            objectName: "backButton"
            width: root.width
            label: Texts.app.general.goBack
            onClicked: root.model.goBack()
        }
    }
}
