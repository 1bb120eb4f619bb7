import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program's texts, availability, description and thumbnail.
ScrollingSection {
    id: root
    objectName: "generalTab"
    required property EditProgramPageViewModel model

    Column {
        width: parent.width
        spacing: 24
        EditorSection {
            width: parent.width
            title: Texts.program.editProgramPage.programInformation
            MyTextFormFieldWithLabel {
                objectName: "nameField"
                width: parent.width
                label: Texts.program.editProgramPage.programName
                hintText: Texts.program.editProgramPage.programNameHint
                text: root.model.name
                errorText: root.model.nameError
                onEdited: text => root.model.name = text
            }
            MyTextFormFieldWithLabel {
                objectName: "subtitleField"
                width: parent.width
                label: Texts.program.editProgramPage.subtitle
                hintText: Texts.program.editProgramPage.subtitleHint
                text: root.model.subtitle
                onEdited: text => root.model.subtitle = text
            }
            MyTextFormFieldWithLabel {
                objectName: "priceField"
                width: parent.width
                label: Texts.program.editProgramPage.price
                hintText: Texts.program.editProgramPage.priceHint
                text: root.model.price
                onEdited: text => root.model.price = text
            }
            MyDropdownButtonFormField {
                objectName: "availabilityField"
                width: parent.width
                label: Texts.program.editProgramPage.availability
                items: root.model.availabilityItems
                value: root.model.availabilityIndex
                onEdited: value => root.model.availabilityIndex = value
            }
        }
        EditorSection {
            width: parent.width
            title: Texts.program.editProgramPage.programDescription
            subtitle: Texts.program.editProgramPage.programDescriptionSubtitle
            MarkdownTextInput {
                objectName: "descriptionField"
                width: parent.width
                initialValue: root.model.description
                hint: Texts.program.editProgramPage.descriptionHint
                maxLines: 10
                actions: ["bold", "italic", "heading", "link", "list"]
                onTextChange: text => root.model.description = text
            }
        }
        EditorSection {
            width: parent.width
            title: Texts.program.editProgramPage.programThumbnail
            subtitle: Texts.program.editProgramPage.programThumbnailSubtitle
            SingleFileInput {
                objectName: "thumbnailInput"
                width: parent.width
                model: root.model.thumbnailInput
            }
        }
    }
}
