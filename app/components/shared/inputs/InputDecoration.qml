import QtQuick
import Movara.Shared

// The frame every kit input draws behind its text: filled, with a rounded border that turns into the
// accent colour while the input has focus and into the error colour while it shows an error.
Rectangle {
    id: root
    property bool focused: false
    property bool hasError: false
    property color fillColor: Theme.background10
    property real cornerRadius: Theme.shapes.input

    color: root.fillColor
    radius: root.cornerRadius
    border.width: root.focused ? Theme.shapes.focusBorder : Theme.shapes.border
    border.color: root.hasError ? Theme.error : root.focused ? Theme.primaryAccent : Theme.foreground
}
