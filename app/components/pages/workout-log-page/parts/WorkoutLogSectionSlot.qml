import QtQuick

// The place of a log section that another view fills: named after that view, it takes no room until the
// view stands here. `workout` is the shown workout's JSON form, `shown` whether the section belongs.
Item {
    id: root
    required property string sectionName
    property bool shown: true
    property var workout: null

    objectName: root.sectionName
    visible: root.shown
    implicitHeight: 0
}
