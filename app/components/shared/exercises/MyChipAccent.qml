import QtQuick
import Movara.Shared

// An outlined pill: an optional icon, a one-line label and an optional help indicator, or the caller's
// view in their place.
Rectangle {
    id: root
    property string label: ""
    property Item child: null
    property string icon: ""
    property bool helpIndicator: false
    // {left, top, right, bottom}; absent means 8 left and right, 4 above and below.
    property var innerInsets: null
    property color fillColor: Theme.background05
    property color textColor: Theme.textAlpha
    property var textStyle: undefined
    property real fontSize: 12
    property real borderWidth: 1
    property color borderColor: Theme.foreground
    // The widest the label may grow before it is cut with an ellipsis; 0 for no limit.
    property real maximumLabelWidth: 0

    readonly property var inner: root.innerInsets ?? ({ left: 8, top: 4, right: 8, bottom: 4 })
    // The label's colour stays readable on the fill, in the shade of the text colour asked for.
    readonly property color shownTextColor: root.textColor === Theme.textAlpha
                                            ? Theme.textAlphaForBackground(root.fillColor)
                                            : Theme.colorForBackground(root.fillColor)

    implicitWidth: content.implicitWidth + root.inner.left + root.inner.right
    implicitHeight: content.implicitHeight + root.inner.top + root.inner.bottom
    radius: 20
    color: root.fillColor
    border.width: root.borderWidth
    border.color: root.borderColor

    Item {
        id: content
        x: root.inner.left
        y: root.inner.top
        width: implicitWidth
        height: implicitHeight
        implicitWidth: root.child ? root.child.implicitWidth : row.implicitWidth
        implicitHeight: root.child ? root.child.implicitHeight : row.implicitHeight

        Row {
            id: row
            visible: root.child === null
            spacing: 0
            MaterialIcon {
                objectName: "chipIcon"
                visible: root.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 12
                color: root.shownTextColor
            }
            Item { visible: root.icon !== ""; width: 4; height: 1 }
            Text {
                id: labelText
                objectName: "chipLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: root.maximumLabelWidth > 0 ? Math.min(implicitWidth, root.maximumLabelWidth) : implicitWidth
                text: root.label
                elide: Text.ElideRight
                maximumLineCount: 1
                font: root.textStyle !== undefined ? root.textStyle.font : Qt.font({
                    family: Theme.bodySmall.font.family, pixelSize: root.fontSize })
                color: root.shownTextColor
            }
            // Made only for a chip that has help: lists show many chips, and few of them do.
            Loader {
                active: root.helpIndicator
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: HelpItemIndicator { color: root.shownTextColor }
            }
        }
    }

    onChildChanged: if (root.child) root.child.parent = content
}
