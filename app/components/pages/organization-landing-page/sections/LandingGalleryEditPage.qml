import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One gallery: an optional title and its uploaded images with optional subtitles.
LandingEditorScaffold {
    id: root
    required property LandingGalleryEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.gallery

    objectName: "landingGalleryEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    MyTextFormFieldWithLabel {
        objectName: "sectionTitleField"
        Layout.fillWidth: true
        label: root.texts.sectionTitleLabel
        hintText: root.texts.sectionTitleHint
        text: root.model ? root.model.sectionTitle : ""
        onEdited: (text) => root.model.setSectionTitle(text)
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "imagesHeading"
            Layout.fillWidth: true
            text: root.model.imagesHeading
            font: Theme.titleMedium.font
            color: Theme.text
        }
        KitFilledButton {
            objectName: "addImagesButton"
            tonal: true
            enabled: !root.model.frame.uploading
            iconName: root.model.frame.uploading ? "" : "add_photo_alternate"
            text: root.model.frame.uploading ? Texts.organization.landingEditor.frame.uploading : root.texts.addImages
            onClicked: root.model.addImages()
        }
    }
    Rectangle {
        objectName: "emptyGallery"
        visible: root.model.items.count === 0
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        radius: Theme.cornerRadius
        color: Theme.background05
        Column {
            anchors.centerIn: parent
            spacing: Theme.spacing.s
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "photo_library"; size: 48; color: Theme.textAlpha }
            Text { text: root.texts.empty; font: Theme.bodyMedium.font; color: Theme.textAlpha }
        }
    }
    Repeater {
        model: root.model ? root.model.items : null
        delegate: GalleryImageCard {
            editor: root.model
        }
    }
}
