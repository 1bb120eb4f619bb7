import QtQuick
import Movara.Shared

// The time-frame selector of the statistics pages: a dropdown of texts without a label. It reports the
// first index of the chosen text, so two equal texts both report the first.
MyDropdownButtonFormField {
    id: root
    required property var options
    required property int selectedIndex

    showLabel: false
    verticalPadding: 0
    value: root.options[root.selectedIndex]
    items: root.options.map(option => ({ label: option, value: option }))
    onEdited: value => root.chosen(root.options.indexOf(value))

    // The first index of the chosen text; -1 when it is none of the options.
    signal chosen(int index)
}
