import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One client's testimonial: name, role, text, a profile and a progress picture, and a rating.
MyCard {
    id: root
    required property int index
    required property var item
    required property string heading
    required property LandingTestimonialsEditPageViewModel editor
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "testimonialCard" + root.index
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    color: Theme.background05

    component PictureRow: ColumnLayout {
        id: pictureRow
        property string label
        property bool progress: false
        property bool uploading: false
        property string source
        property string hint
        property bool removable: false
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacing.m
        Layout.rightMargin: Theme.spacing.m
        spacing: 8
        Text { text: pictureRow.label; font: Theme.labelMedium.font; color: Theme.text }
        RowLayout {
            spacing: 12
            PictureBox {
                objectName: pictureRow.progress ? "progressPictureBox" : "profilePictureBox"
                uploading: pictureRow.uploading
                source: pictureRow.source
                onTapped: root.editor.pickPicture(root.index, pictureRow.progress)
            }
            Text {
                Layout.fillWidth: true
                text: pictureRow.hint
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            }
            ToolButton {
                objectName: pictureRow.progress ? "clearProgressPicture" : "clearProfilePicture"
                visible: pictureRow.removable
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
                onClicked: root.editor.clearPicture(root.index, pictureRow.progress)
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12
        ItemCardHeading {
            Layout.margins: Theme.spacing.m
            Layout.bottomMargin: 0
            text: root.heading
            onDeleteClicked: root.editor.removeItem(root.index)
        }
        MyTextFormFieldWithLabel {
            objectName: "nameField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.nameLabel
            hintText: root.texts.clientNameHint
            text: root.item.name
            onEdited: (text) => root.editor.setField(root.index, "name", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "roleField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.roleLabel
            hintText: root.texts.roleHint
            text: root.item.role
            onEdited: (text) => root.editor.setField(root.index, "role", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "contentField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.contentLabel
            hintText: root.texts.contentHint
            minLines: 4
            maxLines: 4
            text: root.item.content
            onEdited: (text) => root.editor.setField(root.index, "content", text)
        }
        PictureRow {
            label: root.texts.profilePicture
            progress: false
            uploading: root.item.profileUploading
            source: root.item.profileSource
            hint: root.item.profileHint
            removable: root.item.hasProfile
        }
        PictureRow {
            label: root.texts.progressPicture
            progress: true
            uploading: root.item.progressUploading
            source: root.item.progressSource
            hint: root.item.progressHint
            removable: root.item.hasProgress
        }
        MyTextFormFieldWithLabel {
            objectName: "ratingField"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Layout.topMargin: 0
            label: root.texts.ratingLabel
            hintText: root.texts.ratingHint
            inputMethodHints: Qt.ImhDigitsOnly
            digitsOnly: true
            text: root.item.rating
            onEdited: (text) => root.editor.setField(root.index, "rating", text)
        }
    }
}
