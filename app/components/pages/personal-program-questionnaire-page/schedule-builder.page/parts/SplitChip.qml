import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// One component of a day: a tap removes it; a drag carries it to another day, or back to the end of its
// own when released outside every day.
Item {
    id: root
    required property string value
    required property string label
    required property int position
    required property ScheduleSplitBuilderState builder
    required property Item dragLayer
    // Set by the day the chip is dropped on.
    property int dropTarget: -1

    objectName: "chip_" + root.position + "_" + root.value
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight

    Item {
        id: carried
        width: pill.implicitWidth
        height: pill.implicitHeight
        Drag.keys: ["split-component"]
        Drag.source: root
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        // A plain pill rather than the kit's chip: a week holds up to 84 of them and a drag remakes them.
        Rectangle {
            id: pill
            readonly property color ink: Theme.colorForBackground(Theme.primaryAccent)
            implicitWidth: content.implicitWidth + 16
            implicitHeight: content.implicitHeight + 8
            width: implicitWidth
            height: implicitHeight
            radius: 20
            color: Theme.primaryAccent
            Row {
                id: content
                x: 8
                y: 4
                spacing: 4
                Text { text: root.label; font: Theme.bodySmall.font; color: pill.ink }
                MaterialIcon {
                    visible: !dragHandler.active
                    name: "close"
                    size: 12
                    color: pill.ink
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        TapHandler {
            onTapped: root.builder.removeChip(root.position, root.value)
        }
        DragHandler {
            id: dragHandler
            onActiveChanged: {
                // Drag.active is set here rather than bound, so that the drop happens before the drag ends.
                if (active) {
                    root.dropTarget = -1
                    carried.Drag.active = true
                    return
                }
                carried.Drag.drop()
                carried.Drag.active = false
                const source = root.position, value = root.value, target = root.dropTarget
                // The week is rebuilt by the move, and this chip with it: move once the drag is over.
                Qt.callLater(() => root.builder.dragChip(source, value, target))
            }
        }

        states: State {
            when: dragHandler.active
            ParentChange { target: carried; parent: root.dragLayer }
        }
    }
}
