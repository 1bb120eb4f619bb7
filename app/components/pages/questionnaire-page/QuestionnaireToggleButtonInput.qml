import QtQuick
import QtQuick.Controls
import Movara.Shared

// A single choice in one segmented row of equal segments; exactly the segment at `selectedIndex` is
// selected (-1 for none). `changeAction` receives the pressed segment's index; `compact` drops the room
// around the segment texts.
QuestionnaireCard {
    id: root
    property var options: []
    property int selectedIndex: -1
    property var changeAction: null
    property bool compact: false

    input: Component {
        Rectangle {
            id: frame
            implicitHeight: segments.implicitHeight
            radius: Theme.shapes.pill
            color: Theme.foreground
            clip: true
            Row {
                id: segments
                width: frame.width
                Repeater {
                    model: root.options
                    delegate: AbstractButton {
                        id: segment
                        required property string modelData
                        required property int index
                        readonly property bool selected: segment.index === root.selectedIndex
                        readonly property color fill: segment.selected ? Theme.primaryAccent : Theme.foreground
                        objectName: "toggleSegment" + segment.index
                        width: frame.width / Math.max(1, root.options.length)
                        topPadding: root.compact ? 0 : Theme.spacing.m
                        bottomPadding: root.compact ? 0 : Theme.spacing.m
                        leftPadding: root.compact ? 0 : Theme.spacing.s
                        rightPadding: root.compact ? 0 : Theme.spacing.s
                        implicitHeight: Math.max(Theme.sizes.control, implicitContentHeight + topPadding + bottomPadding)
                        onClicked: if (typeof root.changeAction === "function") root.changeAction(segment.index)
                        background: Rectangle {
                            radius: Theme.shapes.pill
                            color: segment.fill
                            opacity: segment.hovered && !segment.selected ? 0.8 : 1
                        }
                        contentItem: Label {
                            text: segment.modelData
                            color: Theme.colorForBackground(segment.fill)
                            font: Theme.labelLarge.font
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
