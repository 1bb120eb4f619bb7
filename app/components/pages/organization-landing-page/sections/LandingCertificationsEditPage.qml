import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The certifications and degrees: a section title and one card per certification with its picture.
LandingEditorScaffold {
    id: root
    required property LandingCertificationsEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.certifications

    objectName: "landingCertificationsEditPage"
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
    ItemListHeading {
        text: root.texts.heading
        onAddClicked: root.model.addItem()
    }
    Repeater {
        model: root.model ? root.model.items : null
        delegate: CertificationItemCard {
            editor: root.model
        }
    }
}
