import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The cached assessment forms, one row each; the chosen one carries a check. A row picks its form.
ColumnLayout {
    id: root
    required property AddSectionSheetViewModel model

    objectName: "assessmentFormPicker"
    spacing: 0

    Text {
        objectName: "noAssessmentForms"
        visible: root.model.options.length === 0
        Layout.fillWidth: true
        Layout.margins: Theme.spacing.m
        text: Texts.organization.landingEditor.cta.noForms
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.model.options
        delegate: ItemDelegate {
            id: option
            required property var modelData
            required property int index
            objectName: "assessmentFormOption" + option.index
            Layout.fillWidth: true
            highlighted: option.modelData.selected
            onClicked: root.model.choose(option.modelData.key)
            contentItem: RowLayout {
                spacing: Theme.spacing.m
                MaterialIcon { name: "assignment"; size: Theme.sizes.iconMedium; color: Theme.textAlpha }
                Text {
                    Layout.fillWidth: true
                    text: option.modelData.label
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    visible: option.modelData.selected
                    name: "check"
                    size: Theme.sizes.iconMedium
                    color: Theme.primaryAccent
                }
            }
        }
    }
}
