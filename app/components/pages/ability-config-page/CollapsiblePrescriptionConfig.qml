import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of one phase key of a program's ability behind its collapsible header.
CollapsibleSection {
    id: root
    objectName: "collapsiblePrescriptionConfig"

    // Stacked by bindings rather than a Column, whose height lags until its next layout pass: the list
    // sizes its card from this height as the card is made.
    implicitHeight: header.height + body.height

    CollapsibleSectionHeader {
        id: header
        objectName: "collapsiblePrescriptionHeader"
        width: root.width
        title: root.title
        label: Texts.program.programAbilityComponent.configurePrescription
        helpTitle: Texts.program.programAbilityComponent.configurePrescription
        helpText: Texts.program.programAbilityComponent.configurePrescriptionHelpMessage
        expanded: root.expanded
        onClicked: root.model.toggleExpanded()
    }
    CollapsibleBody {
        id: body
        y: header.height
        width: root.width
        expanded: root.expanded
        inset: Theme.spacing.m
        bottomPadding: Theme.spacing.m
        content: AbilityPrescriptionConfig { model: root.model }
    }
}
