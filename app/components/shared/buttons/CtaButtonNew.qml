import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The wide call-to-action button: as wide as its row, 45 high, its label in capitals.
Item {
    id: root
    required property string label
    // Transparent keeps the default: the accent for a tonal button, the theme's filled-button colour otherwise.
    property color backgroundColor: "transparent"
    property real padding: 0
    property bool tonal: false

    readonly property color fill: root.backgroundColor.a > 0 ? root.backgroundColor : Theme.primaryAccent

    signal pressed()

    implicitWidth: button.implicitWidth + 2 * root.padding
    implicitHeight: 45 + 2 * root.padding

    Button {
        id: button
        objectName: "ctaButton"
        anchors.fill: parent
        anchors.margins: root.padding
        topInset: 0
        bottomInset: 0
        text: root.label
        font.family: root.tonal ? Theme.labelLarge.font.family : Theme.titleSmall.font.family
        font.pixelSize: root.tonal ? Theme.labelLarge.font.pixelSize : 16
        font.weight: root.tonal ? Theme.labelLarge.font.weight : Font.Bold
        font.capitalization: Font.AllUppercase
        onClicked: root.pressed()

        background: Rectangle {
            radius: Theme.shapes.pill
            color: root.fill
            opacity: button.down ? 0.85 : button.hovered ? 0.93 : 1
        }
        contentItem: Text {
            objectName: "ctaLabel"
            text: button.text
            font: button.font
            color: Theme.colorForBackground(root.fill)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
