import QtQuick
import Movara.Shared

// A unit menu beside a number field: {label, value} entries, the shown unit's value, and `chosen` with the
// value the user picks.
MyDropdownButtonFormField {
    id: root
    signal chosen(string unit)

    width: 84
    showLabel: false
    fillColor: Theme.foreground
    onEdited: (unit) => root.chosen(unit)
}
