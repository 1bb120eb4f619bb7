import QtQuick
import Movara.Shared

// The rounded surface every kit dialog is drawn on.
Rectangle {
    color: Theme.background05
    radius: Theme.shapes.dialog
    border.width: Theme.shapes.border
    border.color: Theme.foreground
}
