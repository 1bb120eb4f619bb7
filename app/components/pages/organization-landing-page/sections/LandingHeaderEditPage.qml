import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The top of the public landing page in one form: the organisation's pictures, texts and tags, the hero
// picture, the call to action, the place and the contact data. Save stores the organisation and the page.
LandingEditorScaffold {
    id: root
    required property LandingHeaderEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.header
    readonly property var contactTexts: Texts.organization.landingEditor.contact

    objectName: "landingHeaderEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    EditorGroupHeading { text: root.texts.basicInfo; iconName: "info" }
    BasicInfoFields {
        Layout.fillWidth: true
        model: root.model.basicInfo
        nameError: root.model.errors.name ?? ""
        onNameEdited: (text) => root.model.setName(text)
        afterPictures: [
            Text {
                text: root.texts.heroLabel
                font: Theme.titleSmall.font
                color: Theme.text
            },
            Text {
                Layout.fillWidth: true
                text: root.texts.heroNote
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            },
            ImagePreview {
                objectName: "heroPreview"
                visible: root.model.heroImageUrl.length > 0
                source: root.model.heroImageUrl
                onRemoveClicked: root.model.removeHeroImage()
            },
            ChooseImageButton {
                objectName: "chooseHeroImage"
                label: root.texts.chooseHero
                uploading: root.model.frame.uploading
                onClicked: root.model.chooseHeroImage()
            }
        ]
    }

    MenuSeparator { Layout.fillWidth: true }
    EditorGroupHeading { text: root.texts.callToAction; iconName: "campaign" }
    Text {
        Layout.fillWidth: true
        text: Texts.organization.landingEditor.cta.explanation
        font: Theme.bodySmall.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    FormChoiceControls {
        Layout.fillWidth: true
        choice: root.model.choice
    }

    MenuSeparator { Layout.fillWidth: true }
    EditorGroupHeading { text: root.texts.location; iconName: "location_on" }
    LocationGroup {
        Layout.fillWidth: true
        location: root.model.location
        removable: true
        previewHeight: (root.Window.window ? root.Window.window.height : root.height) * 0.35
    }

    MenuSeparator { Layout.fillWidth: true }
    EditorGroupHeading { text: root.texts.contactInformation; iconName: "contact_mail" }
    MyTextFormFieldWithLabel {
        objectName: "headerEmailField"
        Layout.fillWidth: true
        label: root.contactTexts.emailLabel
        hintText: root.contactTexts.emailHint
        inputMethodHints: Qt.ImhEmailCharactersOnly
        errorText: root.model.errors.email ?? ""
        text: root.model.email
        onEdited: (text) => root.model.setEmail(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "headerPhoneField"
        Layout.fillWidth: true
        label: root.contactTexts.phoneLabel
        hintText: root.contactTexts.phoneHint
        inputMethodHints: Qt.ImhDialableCharactersOnly
        errorText: root.model.errors.phone ?? ""
        text: root.model.phone
        onEdited: (text) => root.model.setPhone(text)
    }
    Text {
        text: root.contactTexts.socialLinks
        font: Theme.titleSmall.font
        color: Theme.text
    }
    Repeater {
        model: [
            { key: "instagram", label: root.contactTexts.instagramLabel, hint: root.texts.instagramHint },
            { key: "linkedin", label: root.contactTexts.linkedinLabel, hint: root.texts.linkedinHint },
            { key: "twitter", label: root.texts.twitterLabel, hint: root.texts.twitterHint },
            { key: "facebook", label: root.contactTexts.facebookLabel, hint: root.texts.facebookHint }
        ]
        delegate: MyTextFormFieldWithLabel {
            required property var modelData
            objectName: "headerSocialField_" + modelData.key
            Layout.fillWidth: true
            label: modelData.label
            hintText: modelData.hint
            prefixText: root.model.shownPrefix(modelData.key)
            errorText: root.model.errors[modelData.key] ?? ""
            text: root.model.social[modelData.key] ?? ""
            onEdited: (text) => root.model.setSocial(modelData.key, text)
        }
    }
}
