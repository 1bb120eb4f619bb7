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
