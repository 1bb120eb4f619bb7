import QtQuick

// Shows its content as it is, or inside the wrapper while the condition holds. The wrapper is a
// component with a `content` property of type Component, which it shows where the content belongs.
Loader {
    id: root
    required property bool condition
    required property Component wrapper
    required property Component content

    sourceComponent: root.condition ? root.wrapper : root.content
    onLoaded: if (root.condition) root.item.content = root.content
}
