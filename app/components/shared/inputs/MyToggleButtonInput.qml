import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A segmented choice of one option. Clicking the selected segment changes nothing, so the caller's value
// and the shown selection stay as they were.
Column {
    id: root
    property string label
    property var options: []
    // -1 for none selected.
    property int selectedIndex: -1
    property bool showLabel: true
    // Whether the segments share the input's whole width equally; otherwise each is as wide as its text.
    property bool stretch: false

    signal edited(int index)

    MyInputLabels {
        visible: root.showLabel
        label: root.label
        showLabel: root.showLabel
    }

    Rectangle {
        id: frame
        width: root.stretch ? root.width : segments.implicitWidth
        height: segments.implicitHeight
        radius: Theme.shapes.input
        color: Theme.background10

        Row {
            id: segments
            Repeater {
                model: root.options
                delegate: AbstractButton {
                    id: segment
                    required property string modelData
                    required property int index
                    readonly property bool selected: segment.index === root.selectedIndex

                    objectName: "segment" + segment.index
                    // Not checkable, so a click never toggles it: the selection is the caller's value alone.
                    checked: segment.selected
                    width: root.stretch ? frame.width / root.options.length : segment.implicitWidth
                    leftPadding: Theme.spacing.l
                    rightPadding: Theme.spacing.l
                    topPadding: Theme.spacing.s
                    bottomPadding: Theme.spacing.s
                    onClicked: if (!segment.selected) root.edited(segment.index)

                    readonly property bool first: segment.index === 0
                    readonly property bool last: segment.index === root.options.length - 1

                    // Rounded only on the frame's outer corners: a rounded fill, squared off on the inner side.
                    background: Item {
                        readonly property color fill: segment.selected ? Theme.foreground
                                                      : segment.hovered ? Theme.background05 : "transparent"
                        Rectangle {
                            anchors.fill: parent
                            radius: segment.first || segment.last ? Theme.shapes.input : 0
                            color: parent.fill
                        }
                        Rectangle {
                            visible: segment.first !== segment.last
                            x: segment.first ? parent.width / 2 : 0
                            width: parent.width / 2
                            height: parent.height
                            color: parent.fill
                        }
                    }
                    contentItem: Text {
                        text: segment.modelData
                        font: Theme.inputText.font
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        visible: segment.index > 0
                        width: Theme.shapes.border
                        height: parent.height
                        color: Theme.foreground
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.shapes.input
            color: "transparent"
            border.width: Theme.shapes.border
            border.color: Theme.foreground
        }
    }
}
