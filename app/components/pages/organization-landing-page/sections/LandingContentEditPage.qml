import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One block of text: title, optional subtitle, body and an optional picture shown whole.
LandingEditorScaffold {
    id: root
    required property LandingContentEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.content

    objectName: "landingContentEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    MyTextFormFieldWithLabel {
        objectName: "contentTitleField"
        Layout.fillWidth: true
        label: root.texts.titleLabel
        hintText: root.texts.titleHint
        text: root.model.title
        onEdited: (text) => root.model.setTitle(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contentSubtitleField"
        Layout.fillWidth: true
        label: root.texts.subtitleLabel
        hintText: root.texts.subtitleHint
        text: root.model.subtitle
        onEdited: (text) => root.model.setSubtitle(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "contentBodyField"
        Layout.fillWidth: true
        label: root.texts.bodyLabel
        hintText: root.texts.bodyHint
        minLines: 8
        maxLines: 8
        text: root.model.body
        onEdited: (text) => root.model.setBody(text)
    }
    Text {
        Layout.fillWidth: true
        text: root.texts.image
        font: Theme.titleSmall.font
        color: Theme.text
    }
    ImagePreview {
        objectName: "contentPreview"
        visible: root.model.imageUrl.length > 0
        source: root.model.imageUrl
        onRemoveClicked: root.model.removeImage()
    }
    ChooseImageButton {
        uploading: root.model.frame.uploading
        onClicked: root.model.chooseImage()
    }
}
