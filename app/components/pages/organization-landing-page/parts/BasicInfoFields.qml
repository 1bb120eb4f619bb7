import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The organisation's banner, logo, name, description and tags; the header editor puts its hero picture
// between the pictures and the texts.
ColumnLayout {
    id: root
    required property LandingBasicInfoEditPageViewModel model
    property string nameError
    property alias afterPictures: afterPicturesSlot.data
    readonly property var texts: Texts.organization.landingEditor.basicInfo

    signal nameEdited(string text)

    spacing: Theme.spacing.l

    Text {
        text: root.texts.bannerLabel
        font: Theme.titleSmall.font
        color: Theme.text
    }
    ImageBox {
        objectName: "bannerBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        source: root.model.bannerSource
        hint: root.texts.bannerHint
        iconSize: 48
        onTapped: root.model.pickBanner()
    }
    Text {
        text: root.texts.logoLabel
        font: Theme.titleSmall.font
        color: Theme.text
    }
    RowLayout {
        spacing: Theme.spacing.m
        ImageBox {
            objectName: "logoBox"
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            source: root.model.logoSource
            iconSize: 32
            onTapped: root.model.pickLogo()
        }
        Text {
            text: root.texts.logoHint
            font: Theme.bodySmall.font
            color: Theme.text
        }
    }
    ColumnLayout {
        id: afterPicturesSlot
        Layout.fillWidth: true
        spacing: Theme.spacing.s
        visible: children.length > 0
    }
    MyTextFormFieldWithLabel {
        objectName: "basicInfoNameField"
        Layout.fillWidth: true
        label: root.texts.nameLabel
        hintText: root.texts.nameHint
        errorText: root.nameError
        text: root.model.name
        onEdited: (text) => root.nameEdited(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "basicInfoDescriptionField"
        Layout.fillWidth: true
        label: root.texts.descriptionLabel
        hintText: root.texts.descriptionHint
        minLines: 4
        maxLines: 4
        text: root.model.description
        onEdited: (text) => root.model.setDescription(text)
    }
    TagEditor {
        Layout.fillWidth: true
        tags: root.model.tags
        addTag: (text) => root.model.addTag(text)
        canAddTag: (text) => root.model.canAddTag(text)
        onRemoveClicked: (tag) => root.model.removeTag(tag)
    }
}
