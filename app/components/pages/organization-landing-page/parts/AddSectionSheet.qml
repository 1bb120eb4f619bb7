import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.OrganizationLandingPage

// The sections that can be added, one row each; a row adds its section.
ColumnLayout {
    id: root
    required property AddSectionSheetViewModel model

    objectName: "addSectionSheet"
    spacing: 0

    Repeater {
        model: root.model.options
        delegate: ItemDelegate {
            id: option
            required property var modelData
            objectName: "addSectionOption_" + option.modelData.key
            Layout.fillWidth: true
            onClicked: root.model.choose(option.modelData.key)
            contentItem: RowLayout {
                spacing: Theme.spacing.m
                MaterialIcon { name: option.modelData.icon; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                Text {
                    Layout.fillWidth: true
                    text: option.modelData.label
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
            }
        }
    }
}
