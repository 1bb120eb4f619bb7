import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The organisation's prescriptions, paged; "New Prescription" and the empty state's button open the editor
// on a new prescription.
DataConnectLazyListView {
    id: root
    required property PrescriptionsTabLazyViewModel tab

    objectName: "prescriptionsTab"
    model: root.tab.list
    // The cells follow the window's width, not the list's.
    readonly property real screenWidth: root.Window.width
    onScreenWidthChanged: root.tab.setScreenWidth(root.screenWidth)
    Component.onCompleted: root.tab.setScreenWidth(root.screenWidth)
    actions: Component {
        ResponsiveFilledButton {
            objectName: "newPrescriptionButton"
            icon: "add"
            label: root.tab.texts.create
            availableWidth: root.width
            onPressed: root.tab.createPrescription()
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
