import QtQuick
import Movara.Shared

// A filled pill with a one-line title, or with the caller's view in its place.
Item {
    id: root
    property string title: ""
    property Item child: null
    property color color: Theme.primaryAccent
    // {left, top, right, bottom}; absent means 8 to the right and 8 below.
    property var outerInsets: null
    // {left, top, right, bottom}; absent means 8 left and right, 4 above and below.
    property var innerInsets: null
    property var textStyle: undefined
    // The widest the title may grow before it is cut with an ellipsis; 0 for no limit.
    property real maximumTitleWidth: 0

    readonly property var outer: root.outerInsets ?? ({ left: 0, top: 0, right: 8, bottom: 8 })
    readonly property var inner: root.innerInsets ?? ({ left: 8, top: 4, right: 8, bottom: 4 })

    implicitWidth: pill.width + root.outer.left + root.outer.right
    implicitHeight: pill.height + root.outer.top + root.outer.bottom

    Rectangle {
        id: pill
        objectName: "chipFill"
        x: root.outer.left
        y: root.outer.top
        width: content.implicitWidth + root.inner.left + root.inner.right
        height: content.implicitHeight + root.inner.top + root.inner.bottom
        radius: 20
        color: root.color

        Item {
            id: content
            x: root.inner.left
            y: root.inner.top
            width: implicitWidth
            height: implicitHeight
            implicitWidth: root.child ? root.child.implicitWidth : label.implicitWidth
            implicitHeight: root.child ? root.child.implicitHeight : label.implicitHeight

            Text {
                id: label
                objectName: "chipTitle"
                visible: root.child === null
                width: root.maximumTitleWidth > 0 ? Math.min(implicitWidth, root.maximumTitleWidth) : implicitWidth
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font: root.textStyle !== undefined ? root.textStyle.font : Qt.font({
                    family: Theme.bodySmall.font.family, pixelSize: 12 })
                color: root.textStyle !== undefined ? root.textStyle.color : Theme.colorForBackground(root.color)
            }
        }
    }

    onChildChanged: if (root.child) root.child.parent = content
}
