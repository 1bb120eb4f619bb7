import QtQuick
import Movara.Shared

// A choice of an interval row. Until the athlete presses it or tabs to it, it is the kit's input frame, on
// which the row's face draws the chosen label and the arrow; then the kit drop-down is made in its place,
// with the list open after a press, and stays. A row holds two choices, and a drop-down's box costs about as
// much as the rest of the row.
// The loader is the root, so that the frame is the only other item until then.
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
        id: frame
        // Named and answering as the drop-down's box does, so that a finder of the box gets the one shown.
        objectName: "dropdown"
        readonly property string displayText: root.valueText
        visible: !root.item
        width: root.width
        height: root.height
        activeFocusOnTab: true
        onActiveFocusChanged: root.active = root.active || frame.activeFocus

        MouseArea {
            width: frame.width
            height: frame.height
            onClicked: {
                root.openWhenMade = true
                root.active = true
            }
        }
    }
}
