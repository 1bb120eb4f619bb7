import QtQuick

// The root view. It stays a plain page until the routes arrive.
Rectangle {
    id: root
    objectName: "myApp"
    color: "#FAFAFA"
}
