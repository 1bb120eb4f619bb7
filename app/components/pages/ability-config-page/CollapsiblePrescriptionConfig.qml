import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of one phase key of a program's ability behind its collapsible header.
Column {
    id: root
    objectName: "collapsiblePrescriptionConfig"
    required property AbilityPrescriptionConfigViewModel model

    ItemDelegate {
        objectName: "collapsiblePrescriptionHeader"
        width: root.width
        onClicked: root.model.toggleExpanded()
        contentItem: RowLayout {
            spacing: Theme.spacing.s
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: root.model.title
                    font.family: Theme.bodyMedium.font.family
                    font.pointSize: 14
                    // Shrinks down to 10 points, so that a long phase title stays on one line.
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 10
                    maximumLineCount: 1
                    color: Theme.bodyMedium.color
                }
                Text {
                    text: Texts.program.programAbilityComponent.configurePrescription
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                }
            }
            HelpItemButton {
                title: Texts.program.programAbilityComponent.configurePrescription
                helpText: Texts.program.programAbilityComponent.configurePrescriptionHelpMessage
            }
            MaterialIcon { Layout.preferredWidth: Theme.sizes.iconLarge; name: root.model.expanded ? "expand_less" : "expand_more"; color: Theme.text }
        }
    }
    Item {
        width: root.width
        height: root.model.expanded ? form.implicitHeight + Theme.spacing.m : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        AbilityPrescriptionConfig {
            id: form
            x: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            model: root.model
        }
    }
}
