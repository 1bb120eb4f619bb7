import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SelectionViews

// The filter sheet: type, muscle groups and equipment as sections of ticks, Clear while filters are set
// and Apply with the number of ticked filters. Opens while a model is given.
KitDrawer {
    id: root
    property PresetFilterDialogViewModel model: null

    edge: Qt.BottomEdge
    modal: true
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.7 : 0
    visible: root.model !== null
    onClosed: if (root.model) root.model.dismiss()
    background: Rectangle {
        color: Theme.background00
        radius: 16
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 16; color: parent.color }
    }

    // The sections are made while the sheet is open: a closed sheet costs its page nothing.
    Loader {
        anchors.fill: parent
        active: root.model !== null
        sourceComponent: PresetFilterSheetBody { model: root.model }
    }
}
