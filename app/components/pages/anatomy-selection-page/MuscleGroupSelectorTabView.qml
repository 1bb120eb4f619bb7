import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AnatomySelectionPage

// One category of the selector: the figures showing the category's list, and a chip for every muscle group.
Flickable {
    id: root
    required property MuscleGroupSelectorTab tab

    contentHeight: column.implicitHeight + 32
    clip: true

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Repeater {
            // A new list makes a new state: the map is made anew for it.
            model: root.tab.state ? [root.tab.state.key] : []
            delegate: InteractiveAnatomyView {
                objectName: "selectorMap"
                anatomyState: root.tab.state
                width: Math.min(column.width, 400)
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            }
        }

        Flow {
            objectName: "selectorChips"
            width: column.width
            spacing: 8
            Repeater {
                model: root.tab.chips
                // The kit's own fill: a raised Material button draws its face through a layer effect,
                // which the software renderer leaves out, and the chosen chip then shows bare white text.
                delegate: KitFilledButton {
                    required property var modelData
                    objectName: "chip_" + modelData.name
                    readonly property bool selected: modelData.selected
                    tonal: !selected
                    highlighted: selected
                    text: modelData.label
                    onClicked: root.tab.toggleChip(modelData.name)
                }
            }
        }
    }
}
