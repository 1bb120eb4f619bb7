import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The cached prescriptions of the document back end.
GenericListView {
    id: root
    required property PrescriptionsTabRefactoredViewModel tab

    objectName: "prescriptionsCachedTab"
    model: root.tab.list
    emptyIcon: "fitness_center"
    headerAction: Component {
        KitFilledButton {
            objectName: "newPrescriptionButton"
            iconName: "add"
            text: root.tab.texts.create
            onClicked: root.tab.createPrescription()
        }
    }
    emptyAction: Component {
        KitFilledButton {
            objectName: "createFirstPrescriptionButton"
            iconName: "add"
            text: root.tab.texts.createFirst
            onClicked: root.tab.createPrescription()
        }
    }
}
