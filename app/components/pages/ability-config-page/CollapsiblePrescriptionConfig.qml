import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of one phase key of a program's ability behind its collapsible header.
CollapsibleSection {
    id: root
    objectName: "collapsiblePrescriptionConfig"

    CollapsibleSectionHeader {
        objectName: "collapsiblePrescriptionHeader"
        label: Texts.program.programAbilityComponent.configurePrescription
        helpTitle: Texts.program.programAbilityComponent.configurePrescription
        helpText: Texts.program.programAbilityComponent.configurePrescriptionHelpMessage
    }
    CollapsibleBody {
        inset: Theme.spacing.m
        bottomPadding: Theme.spacing.m
        content: AbilityPrescriptionConfig { model: root.model }
    }
}
