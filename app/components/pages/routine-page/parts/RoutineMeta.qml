import QtQuick
import Movara.Shared

// A routine's chip row; an accent chip with a help text opens it.
Flow {
    id: root
    required property var chips
    spacing: 8

    Repeater {
        objectName: "routineChips"
        model: root.chips
        delegate: Loader {
            required property var modelData
            sourceComponent: modelData.helpText.length > 0 ? helpChip : plainChip
            onLoaded: item.chip = modelData
        }
    }

    Component {
        id: plainChip
        MyChipAccent {
            property var chip
            icon: chip ? chip.icon : ""
            label: chip ? chip.text : ""
        }
    }
    Component {
        id: helpChip
        HelpItem {
            property var chip
            helpTitle: chip ? chip.helpTitle : ""
            helpText: chip ? chip.helpText : ""
            MyChip {
                title: chip ? chip.text : ""
                outerInsets: ({ left: 0, top: 0, right: 0, bottom: 0 })
            }
        }
    }
}
