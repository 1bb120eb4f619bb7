import QtQuick
import Movara.Shared

// The heading of a sign-in page: a gap of 5 % of the window's height, the title at 30 in the text token of
// its place, and a gap of 32.
Column {
    id: root
    required property string title
    property real windowHeight: 0
    readonly property Theme theme: ThemeBrightnessOverride.theme

    Item { width: 1; height: root.windowHeight * 0.05 }
    Text {
        objectName: "pageHeading"
        width: root.width
        text: root.title
        color: root.theme.text
        font.pixelSize: 30
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 32 }
}
