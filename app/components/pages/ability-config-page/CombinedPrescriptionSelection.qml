import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of an ability in each of its groups on the combined card, one collapsible form per group.
MyCard {
    id: root
    objectName: "combinedPrescriptionSelection"
    required property list<AbilityPrescriptionConfigViewModel> editors

    color: Theme.foreground
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        Repeater {
            model: root.editors
            delegate: CombinedPrescriptionForm {
                required property AbilityPrescriptionConfigViewModel modelData
                width: column.width
                model: modelData
            }
        }
    }
}
