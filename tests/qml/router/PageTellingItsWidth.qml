import QtQuick

// A routed page that, as many pages do, tells what its properties hold whenever its width changes.
Rectangle {
    id: root
    required property string routeName
    // The width at which the page last saw its route's name; -1 while it never did.
    property real widthWithItsName: -1
    objectName: "page_" + root.routeName
    color: "white"
    onWidthChanged: if (root.routeName.length > 0) root.widthWithItsName = root.width
}
