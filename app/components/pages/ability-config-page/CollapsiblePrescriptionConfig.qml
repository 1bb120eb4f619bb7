import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of one phase key of a program's ability behind its collapsible header.
Column {
    id: root
    objectName: "collapsiblePrescriptionConfig"
    required property AbilityPrescriptionConfigViewModel model

    CollapsibleSectionHeader {
        objectName: "collapsiblePrescriptionHeader"
        width: root.width
        title: root.model.title
        label: Texts.program.programAbilityComponent.configurePrescription
        helpTitle: Texts.program.programAbilityComponent.configurePrescription
        helpText: Texts.program.programAbilityComponent.configurePrescriptionHelpMessage
        expanded: root.model.expanded
        onClicked: root.model.toggleExpanded()
    }
    CollapsibleBody {
        width: root.width
        expanded: root.model.expanded
        inset: Theme.spacing.m
        bottomPadding: Theme.spacing.m
        content: AbilityPrescriptionConfig { model: root.model }
    }
}
