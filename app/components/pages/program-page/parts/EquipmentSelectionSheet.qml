import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.EquipmentSelectionPage
import Movara.ProgramPage

// "Select Equipment": the full equipment picker with Done and the discard question in a sheet; the sheet
// closes when the picker does.
KitPopup {
    id: root
    objectName: "equipmentSelectionSheet"
    required property ProgramPageViewModel model

    parent: Overlay.overlay
    modal: true
    // Leaving goes through the picker, which may ask first.
    closePolicy: Popup.NoAutoClose
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.8 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    background: Rectangle { color: Theme.background00; radius: 16 }
    onOpened: root.model.openEquipmentSelection()

    Connections {
        target: root.model
        function onEquipmentSelectionChanged() { if (root.model.equipmentSelection === null) root.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.s
            width: 40
            height: 4
            radius: 2
            color: Theme.mutedText
        }
        // The picker is a page of its own family, read when the sheet opens rather than with the program.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property EquipmentSelectionPageViewModel picker: root.model.equipmentSelection
            function showPicker() {
                if (picker)
                    setSource("qrc:/qt/qml/Movara/EquipmentSelectionPage/EquipmentSelectionPage.qml", { model: picker, radius: 16 })
                else
                    source = ""
            }
            onPickerChanged: showPicker()
        }
    }
}
