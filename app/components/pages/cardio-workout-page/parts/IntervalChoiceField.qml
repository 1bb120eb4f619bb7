import QtQuick
import Movara.Shared

// A choice of an interval row. Until the athlete presses it or tabs to it, the closed box is drawn in plain
// items; then the kit drop-down is made in its place, with the list open after a press, and stays. A row
// holds two choices, and a drop-down's box costs about as much as the rest of the row.
Item {
    id: root
    // [{ label: "…", value: … }, …]
    required property var items
    required property var value
    // The label of the chosen entry, which the closed box shows.
    required property string valueText
    property string label
    property bool openWhenMade: false
    signal edited(var value)

    implicitHeight: chooser.item ? chooser.item.implicitHeight : face.implicitHeight

    InputDecoration {
        id: face
        // Named and answering as the drop-down's box does, so that a finder of the box gets the one shown.
        objectName: "dropdown"
        readonly property string displayText: root.valueText
        visible: !chooser.item
        width: root.width
        implicitHeight: Theme.sizes.control
        activeFocusOnTab: true
        onActiveFocusChanged: chooser.active = chooser.active || face.activeFocus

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
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_drop_down"
            color: Theme.textAlpha
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.openWhenMade = true
                chooser.active = true
            }
        }
    }
    Loader {
        id: chooser
        width: root.width
        active: false
        sourceComponent: MyDropdownButtonFormField {
            label: root.label
            showLabel: false
            items: root.items
            value: root.value
            onEdited: value => root.edited(value)
        }
        onLoaded: root.openWhenMade ? chooser.item.open() : chooser.item.takeFocus()
    }
}
