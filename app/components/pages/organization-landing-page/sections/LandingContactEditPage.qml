import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The landing page's e-mail, phone and social links, each typed whole and stored as typed.
LandingEditorScaffold {
    id: root
    required property LandingContactEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.contact

    objectName: "landingContactEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    MyTextFormFieldWithLabel {
        objectName: "contactEmailField"
        Layout.fillWidth: true
        label: root.texts.emailLabel
        hintText: root.texts.emailHint
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.model.email
        onEdited: (text) => root.model.setEmail(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contactPhoneField"
        Layout.fillWidth: true
        label: root.texts.phoneLabel
        hintText: root.texts.phoneHint
        inputMethodHints: Qt.ImhDialableCharactersOnly
        text: root.model.phone
        onEdited: (text) => root.model.setPhone(text)
    }
    Text {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.s
        Layout.bottomMargin: Theme.spacing.s
        text: root.texts.socialLinks
        font: Theme.titleMedium.font
        color: Theme.text
    }
    MyTextFormFieldWithLabel {
        objectName: "contactInstagramField"
        Layout.fillWidth: true
        label: root.texts.instagramLabel
        hintText: root.texts.instagramHint
        text: root.model.instagram
        onEdited: (text) => root.model.setInstagram(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contactLinkedinField"
        Layout.fillWidth: true
        label: root.texts.linkedinLabel
        hintText: root.texts.linkedinHint
        text: root.model.linkedin
        onEdited: (text) => root.model.setLinkedin(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contactTwitterField"
        Layout.fillWidth: true
        label: root.texts.twitterLabel
        hintText: root.texts.twitterHint
        text: root.model.twitter
        onEdited: (text) => root.model.setTwitter(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contactFacebookField"
        Layout.fillWidth: true
        label: root.texts.facebookLabel
        hintText: root.texts.facebookHint
        text: root.model.facebook
        onEdited: (text) => root.model.setFacebook(text)
    }
}
