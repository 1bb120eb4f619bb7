import QtQuick
import Movara.Shared

// One entry of an exercise's info row: an outlined chip, a plain text or a separating dot.
Item {
    id: root
    required property var chip
    signal tapped()

    readonly property var style: root.chip.textStyle === "labelSmall" ? Theme.labelSmall : Theme.bodySmall
    readonly property font shownFont: root.chip.fontSize > 0
                                      ? Qt.font({ family: root.style.font.family, weight: root.style.font.weight,
                                                  pixelSize: root.chip.fontSize })
                                      : root.style.font

    objectName: "infoChip_" + root.chip.kind
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        sourceComponent: root.chip.kind === "chip" ? chipView : root.chip.kind === "dot" ? dotView : textView
    }

    Component {
        id: chipView
        MyChipAccent {
            label: root.chip.text
            icon: root.chip.icon
            fillColor: Theme[root.chip.fill]
            fontSize: root.chip.fontSize
        }
    }
    Component {
        id: textView
        Text {
            text: root.chip.text
            font: root.shownFont
            color: root.style.color
        }
    }
    Component {
        id: dotView
        Item {
            implicitWidth: 3
            implicitHeight: Theme.bodySmall.font.pixelSize + 4
            Rectangle {
                anchors.centerIn: parent
                width: 3
                height: 3
                radius: 1.5
                color: Theme.textAlpha
            }
        }
    }

    MouseArea {
        objectName: "chipTapArea"
        anchors.fill: parent
        enabled: root.chip.tappable
        cursorShape: root.chip.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
}
