import QtQuick

// A question that grows in when it is shown and shrinks away when it is hidden, over 200 ms.
Item {
    id: root
    default property alias content: inner.data
    property bool shown: false

    clip: true
    height: root.shown ? inner.childrenRect.height : 0
    visible: root.height > 0

    Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    Item {
        id: inner
        width: root.width
        height: inner.childrenRect.height
    }
}
