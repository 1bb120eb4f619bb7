import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One certification: its picture, name, institution and year.
MyCard {
    id: root
    required property int index
    required property var item
    required property string heading
    required property LandingCertificationsEditPageViewModel editor
    readonly property var texts: Texts.organization.landingEditor.certifications

    objectName: "certificationCard" + root.index
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    color: Theme.background05

    ColumnLayout {
        width: parent.width
        spacing: 12
        RowLayout {
            Layout.margins: Theme.spacing.m
            Layout.bottomMargin: 0
            spacing: 12
            PictureBox {
                objectName: "certificationPicture"
                boxSize: 56
                uploading: root.item.uploading
                source: root.item.imageUrl
                onTapped: root.editor.pickPicture(root.index)
            }
            ItemCardHeading {
                text: root.heading
                onDeleteClicked: root.editor.removeItem(root.index)
            }
        }
        MyTextFormFieldWithLabel {
            objectName: "nameField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.nameLabel
            hintText: root.texts.nameHint
            text: root.item.name
            onEdited: (text) => root.editor.setField(root.index, "name", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "institutionField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.institutionLabel
            hintText: root.texts.institutionHint
            text: root.item.institution
            onEdited: (text) => root.editor.setField(root.index, "institution", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "yearField"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Layout.topMargin: 0
            label: root.texts.yearLabel
            hintText: root.texts.yearHint
            text: root.item.year
            onEdited: (text) => root.editor.setField(root.index, "year", text)
        }
    }
}
