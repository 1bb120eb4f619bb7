import QtQuick

// A page of the graph tests' navigator that the test does not build: it names its route.
Rectangle {
    id: root
    property string routeName
    objectName: "page_" + root.routeName
    color: "white"

    Text { anchors.centerIn: parent; text: root.routeName }
}
