import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A setting's label with its drop-down of a fixed width at the row's end.
Item {
    id: root
    required property string label
    required property var options
    required property int currentIndex
    property real choiceWidth: 120

    signal chosen(int index)

    implicitHeight: Math.max(56, box.implicitHeight)

    Text {
        anchors { left: parent.left; right: box.left; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        text: root.label
        font: Theme.bodyMedium.font
        color: Theme.text
        elide: Text.ElideRight
    }
    KitComboBox {
        id: box
        objectName: "choice"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: root.choiceWidth
        model: root.options
        currentIndex: root.currentIndex
        // New entries (the same ones in the language just chosen) put the box back on its first; it stays on the
        // row's, whichever of the two changed first.
        onModelChanged: currentIndex = Qt.binding(() => root.currentIndex)
        onActivated: (index) => root.chosen(index)
    }
}
