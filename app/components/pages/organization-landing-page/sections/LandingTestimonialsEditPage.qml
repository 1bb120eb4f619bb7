import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The clients' testimonials: a section title and one card per client with pictures and a rating.
LandingEditorScaffold {
    id: root
    required property LandingTestimonialsEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "landingTestimonialsEditPage"
    title: root.texts.testimonialsTitle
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
        text: root.texts.testimonialsHeading
        onAddClicked: root.model.addItem()
    }
    Repeater {
        model: root.model ? root.model.items : null
        delegate: TestimonialItemCard {
            editor: root.model
        }
    }
}
