import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.EquipmentSelectionPage

// The remotely configured equipment categories: grey placeholder cards while they load, the error view with
// Retry when none could be loaded, else the category cards.
Column {
    id: root
    required property DynamicEquipmentSelectionViewModel model

    objectName: "dynamicEquipmentSelection"
    spacing: Theme.spacing.l

    Repeater {
        objectName: "equipmentPlaceholders"
        model: root.model.showPlaceholders ? root.model.placeholders : []
        Column {
            id: placeholder
            required property var modelData
            objectName: "equipmentPlaceholder"
            width: root.width
            spacing: 8
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 18; radius: 9; color: Theme.background10 }
            Rectangle {
                width: root.width
                height: placeholder.modelData.items.length * 64
                radius: 16
                color: Theme.background10
            }
        }
    }
    Column {
        objectName: "equipmentError"
        visible: root.model.showError
        width: root.width
        topPadding: 48
        bottomPadding: 48
        spacing: 12
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "wifi_off"
            size: 40
            color: Theme.mutedText
        }
        Label {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            text: Texts.app.general.couldNotLoadEquipment
            font: Theme.bodyMedium.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "equipmentRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            text: Texts.app.general.retry
            onClicked: root.model.retry()
        }
    }
    Repeater {
        model: root.model.categories
        EquipmentCategorieSelection {
            required property var modelData
            required property int index
            objectName: "dynamicCategorie" + index
            width: root.width
            card: modelData
            selectedNames: root.model.selectedEquipment
            onEquipmentChanged: (name) => root.model.onEquipmentChanged(name)
        }
    }
    Item { width: 1; height: 100 }
}
