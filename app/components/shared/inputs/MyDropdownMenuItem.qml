import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One entry of a kit dropdown: its label on one line, cut at the end.
ItemDelegate {
    id: root
    required property string label
    required property int index
    property bool current: false

    width: ListView.view ? ListView.view.width : implicitWidth
    highlighted: root.current
    leftPadding: Theme.spacing.m
    rightPadding: Theme.spacing.m
    contentItem: Text {
        text: root.label
        font: Theme.inputText.font
        color: Theme.inputText.color
        elide: Text.ElideRight
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: root.highlighted || root.hovered ? Theme.background10 : "transparent"
    }
}
