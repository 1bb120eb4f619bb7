import QtQuick
import QtQuick.Controls

// A tab's page for the shell's tests: its route's name, and a text field to type in.
Rectangle {
    id: root
    property string routeName
    objectName: "page_" + root.routeName
    color: "white"

    Text { text: root.routeName }
    TextField {
        objectName: "field_" + root.routeName
        y: 40
        width: 200
    }
}
