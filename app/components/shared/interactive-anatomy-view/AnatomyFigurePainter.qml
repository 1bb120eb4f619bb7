import QtQuick
import Movara.Shared

// One figure of the interactive muscle map, drawn in the brightness in effect where it stands.
AnatomyPainter {
    id: root
    readonly property Theme theme: ThemeBrightnessOverride.theme
    dark: root.theme.dark
    labelFont: root.theme.labelSmall.font
}
