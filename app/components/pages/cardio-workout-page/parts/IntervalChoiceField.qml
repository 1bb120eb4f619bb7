import QtQuick
import Movara.Shared

// A choice of an interval row. Until the athlete presses it or tabs to it, the closed box is drawn in plain
// items; then the kit drop-down is made in its place, with the list open after a press, and stays. A row
// holds two choices, and a drop-down's box costs about as much as the rest of the row.
// The loader is the root, so that the closed box is the only other item until then.
Loader {
    id: root
    // [{ label: "…", value: … }, …]
    required property var items
    required property var value
    // The label of the chosen entry, which the closed box shows.
    required property string valueText
    property string label
    property bool openWhenMade: false
    signal edited(var value)

    // A loader's own implicit size is its item's, which there is none of until the drop-down is made.
    height: root.item ? root.item.implicitHeight : face.implicitHeight
    active: false
    sourceComponent: MyDropdownButtonFormField {
        label: root.label
        showLabel: false
        items: root.items
        value: root.value
        onEdited: value => root.edited(value)
    }
    onLoaded: root.openWhenMade ? root.item.open() : root.item.takeFocus()

    InputDecoration {
        id: face
        // Named and answering as the drop-down's box does, so that a finder of the box gets the one shown.
        objectName: "dropdown"
        readonly property string displayText: root.valueText
        visible: !root.item
        width: root.width
        implicitHeight: Theme.sizes.control
        activeFocusOnTab: true
        onActiveFocusChanged: root.active = root.active || face.activeFocus

        Text {
            x: Theme.spacing.s
            y: Theme.spacing.s
            width: arrow.x - x
            height: face.height - 2 * Theme.spacing.s
            leftPadding: Theme.spacing.xs
            text: root.valueText
            font: Theme.inputText.font
            color: Theme.inputText.color
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        MaterialIcon {
            id: arrow
            x: face.width - width - Theme.spacing.s
            y: (face.height - height) / 2
            name: "arrow_drop_down"
            color: Theme.textAlpha
        }
        MouseArea {
            width: face.width
            height: face.height
            onClicked: {
                root.openWhenMade = true
                root.active = true
            }
        }
    }
}
