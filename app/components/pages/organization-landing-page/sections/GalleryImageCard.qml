import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One gallery image: its thumbnail, an optional subtitle and the button that takes it out.
MyCard {
    id: root
    required property int index
    required property var item
    required property LandingGalleryEditPageViewModel editor
    readonly property var texts: Texts.organization.landingEditor.gallery

    objectName: "galleryImageCard" + root.index
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    color: Theme.background05

    RowLayout {
        width: parent.width
        spacing: Theme.spacing.m
        Rectangle {
            Layout.margins: Theme.spacing.m
            Layout.rightMargin: 0
            width: 80; height: 80
            radius: 12
            color: Theme.background10
            clip: true
            Image {
                objectName: "galleryThumbnail"
                anchors.fill: parent
                source: root.item.url
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        MyTextFormFieldWithLabel {
            objectName: "subtitleField"
            Layout.fillWidth: true
            label: root.texts.subtitleLabel
            hintText: root.texts.subtitleHint
            text: root.item.subtitle
            onEdited: (text) => root.editor.setField(root.index, "subtitle", text)
        }
        ToolButton {
            objectName: "removeGalleryImage"
            Layout.rightMargin: Theme.spacing.s
            ToolTip.visible: hovered
            ToolTip.text: root.texts.removeImage
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
            onClicked: root.editor.removeItem(root.index)
        }
    }
}
