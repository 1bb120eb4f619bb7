import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The areas of expertise: a section title and one card per area with its emoji icon.
LandingEditorScaffold {
    id: root
    required property LandingExpertiseEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "landingExpertiseEditPage"
    title: root.texts.expertiseTitle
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
        text: root.texts.expertiseHeading
        onAddClicked: root.model.addItem()
    }
    Repeater {
        model: root.model ? root.model.items : null
        delegate: ExpertiseAreaCard {
            editor: root.model
        }
    }
}
