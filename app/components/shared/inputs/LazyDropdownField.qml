import QtQuick
import Movara.Shared

// A kit drop-down without a label for a dense row, made only once it is wanted. Until the user presses it
// or tabs to it, it is a face painting the input frame with the chosen label and the arrow, placed as the
// drop-down places them on its closed box; then the drop-down is made in its place, with its list open
// after a press, and stays. The drop-down's box, a control with its list model and its parts, costs more than the face, and
// most openings of a view never touch its choices.
// The loader is the root, so that the face is its only other part until then.
Loader {
    id: root
    // [{ label: "…", value: … }, …]
    required property var items
    required property var value
    /// The label of the chosen entry, which the closed box shows.
    required property string valueText
    property color fillColor: Theme.background10
    property real horizontalPadding: Theme.spacing.s
    property real verticalPadding: Theme.spacing.s
    property bool openWhenMade: false

    signal edited(var value)

    active: false
    // A loader's implicit size is its item's and read-only: the caller gives the width, and the face and the
    // box are as tall.
    height: face.implicitHeight
    sourceComponent: MyDropdownButtonFormField {
        showLabel: false
        fillColor: root.fillColor
        horizontalPadding: root.horizontalPadding
        verticalPadding: root.verticalPadding
        items: root.items
        value: root.value
        onEdited: value => root.edited(value)
    }
    // Reached by focus, the box is made while the focus is still moving to the face, and a focus given
    // then would be undone as the move ends: the box takes it right after.
    onLoaded: root.openWhenMade ? root.item.open() : Qt.callLater(() => root.item && root.item.takeFocus())

    DropdownFace {
        id: face
        // Named and answering as the drop-down's box does, so that a finder of the box gets the one shown.
        objectName: "dropdown"
        theme: Theme
        displayText: root.valueText
        visible: !root.item
        width: root.width
        height: root.height
        fillColor: root.fillColor
        horizontalPadding: root.horizontalPadding
        verticalPadding: root.verticalPadding
        activeFocusOnTab: true
        onActiveFocusChanged: root.active = root.active || face.activeFocus
        onClicked: root.openMade()
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.valueText
        Accessible.onPressAction: root.openMade()
    }

    function openMade() {
        root.openWhenMade = true
        root.active = true
    }
}
