import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The frequently asked questions: a section title and one card per question.
LandingEditorScaffold {
    id: root
    required property LandingFaqsEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "landingFaqsEditPage"
    title: root.texts.faqsTitle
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
        text: root.texts.faqsHeading
        onAddClicked: root.model.addItem()
    }
    Repeater {
        model: root.model ? root.model.items : null
        delegate: FaqItemCard {
            editor: root.model
        }
    }
}
