import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of an ability in one group on the combined card, behind its own collapsible header.
Column {
    id: root
    objectName: "combinedPrescriptionForm"
    required property AbilityPrescriptionConfigViewModel model

    ItemDelegate {
        id: prescriptionHeader
        objectName: "prescriptionHeader"
        background: FirstTouchRipple {
            control: prescriptionHeader
            implicitHeight: prescriptionHeader.Material.delegateHeight
        }
        width: root.width
        onClicked: root.model.toggleExpanded()
        contentItem: RowLayout {
            spacing: Theme.spacing.s
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text { Layout.fillWidth: true; text: root.model.title; font: Theme.labelSmall.font; color: Theme.labelSmall.color }
                Text {
                    text: Texts.app.abilityConfig.configurePrescription
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                }
            }
            HelpItemButton { title: Texts.program.weeklyVolumeSelection; helpText: Texts.program.weeklyVolumeSelectionHelp }
            MaterialIcon { Layout.preferredWidth: Theme.sizes.iconLarge; name: root.model.expanded ? "expand_less" : "expand_more"; color: Theme.text }
        }
    }
    Item {
        width: root.width
        height: root.model.expanded ? form.implicitHeight + Theme.spacing.m : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        AbilityPrescriptionConfig {
            id: form
            x: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            model: root.model
        }
    }
}
