import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The sign-in by e-mail link, at most 600 wide and always dark: the terms line (with its box where the
// edition asks for the agreement), the address and the button that has the link mailed; then the notice that
// it went out with the way back to another address. A signed-in user sees the landing footer instead.
ThemeBrightnessOverride {
    id: root
    required property EmailLinkLoginFooterViewModel model
    readonly property Theme theme: ThemeBrightnessOverride.theme

    objectName: "emailLinkLoginFooter"
    Material.theme: Material.Dark
    implicitHeight: shown.implicitHeight

    Column {
        id: shown
        width: Math.min(root.width, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        LandingFooter {
            visible: root.model.isSignedIn
            width: shown.width
            isSignedIn: true
            onStartQuestionnaire: root.model.startQuestionnaire()
        }

        Column {
            objectName: "linkRequestForm"
            visible: !root.model.isSignedIn && !root.model.showsSentNotice
            width: shown.width
            spacing: 12

            Row {
                width: parent.width
                spacing: 4
                CheckBox {
                    objectName: "termsBox"
                    visible: root.model.requiresAgreement
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.model.agreedToTerms
                    onToggled: root.model.setAgreed(checked)
                }
                Text {
                    objectName: "footerTermsLine"
                    width: parent.width - (root.model.requiresAgreement ? 48 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: root.model.requiresAgreement ? Text.AlignLeft : Text.AlignHCenter
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.6)
                    linkColor: "white"
                    text: root.model.termsText
                    onLinkActivated: (link) => link === "terms" ? root.model.openTermsOfService() : root.model.openPrivacyPolicy()
                }
            }
            Text {
                objectName: "tosError"
                visible: root.model.showTosError
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.app.landing.tosRequired
                color: root.theme.error
                font.pixelSize: 13
            }
            FormTextField {
                objectName: "linkEmailField"
                width: parent.width
                text: root.model.enteredEmail
                hintText: Texts.app.landing.yourVarescoEmailAddress
                errorText: root.model.emailError
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onEdited: (text) => root.model.enteredEmail = text
                onSubmitted: root.model.send()
            }
            LandingButton {
                objectName: "sendLoginLinkButton"
                width: parent.width
                label: Texts.app.landing.sendLoginLink
                onClicked: root.model.send()
            }
            TextLinkButton {
                objectName: "passwordLoginButton"
                width: parent.width
                opacity: 0.7
                label: Texts.app.landing.alreadyHaveAnAccountWithPassword
                onClicked: root.model.openPasswordLogin()
            }
        }

        Column {
            objectName: "linkSentInfo"
            visible: !root.model.isSignedIn && root.model.showsSentNotice
            width: shown.width
            spacing: 8

            Rectangle {
                width: parent.width
                height: noticeRow.implicitHeight + 32
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: noticeRow
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "mark_email_read"
                        size: 28
                        color: root.theme.primaryAccent
                    }
                    Text {
                        objectName: "linkSentNotice"
                        width: noticeRow.width - 40
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.sentNotice
                        // The notice holds the address as typed.
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 15
                        wrapMode: Text.Wrap
                    }
                }
            }
            // The link in the mail cannot open the App on every desktop: it can be pasted here instead.
            FormTextField {
                objectName: "footerSignInLinkField"
                width: parent.width
                text: root.model.pastedLink.link
                hintText: Texts.coaching.signInLink.pasteHint
                errorText: root.model.pastedLink.error
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                onEdited: (text) => root.model.pastedLink.link = text
                onSubmitted: root.model.pastedLink.open()
            }
            LandingButton {
                objectName: "footerSignInLinkSubmit"
                width: parent.width
                label: Texts.coaching.signInLink.loginWithLink
                onClicked: root.model.pastedLink.open()
            }
            Button {
                objectName: "resendLoginLinkButton"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: Texts.app.landing.loginLinkResendOrUseDifferentEmail
                onClicked: root.model.resend()
            }
        }
    }
}
