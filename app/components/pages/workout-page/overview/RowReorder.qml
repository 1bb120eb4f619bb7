import QtQuick

// The reordering of one overview row: a long press on any of its tiles holds it, so that moving the
// pointer then moves the row; `released` tells the row that the pointer that held it went up.
QtObject {
    property bool held: false
    signal released()
}
