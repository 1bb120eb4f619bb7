import QtQuick

// What takes a tap on a list row, made by the row itself (see ListRowCells): a handler rather than the row's
// own press, so that a tap over a part that takes presses (a loading picture's spinner, the drag source)
// still reaches the row, while its buttons keep their clicks to themselves.
TapHandler {
}
