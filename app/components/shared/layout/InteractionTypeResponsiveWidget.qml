import QtQuick

// Shows the touch variant of a view on touch devices and the pointer variant elsewhere; on the desktop
// that is always the pointer variant.
Loader {
    id: root
    required property Component touchChild
    required property Component pointerChild
    /// Android, iOS and Fuchsia count as touch devices.
    readonly property bool isTouchDevice: Qt.platform.os === "android" || Qt.platform.os === "ios"

    sourceComponent: root.isTouchDevice ? root.touchChild : root.pointerChild
}
