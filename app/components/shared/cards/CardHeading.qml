import QtQuick
import Movara.Shared

// A card's title with its subtitle under it in the theme's text colour, both wrapped to the width and
// painted as one item; a screen reader reads it as one static text, the title as its name and the subtitle
// as its description. The caller picks the title's style.
PaintedHeading {
    id: root
    color: Theme.text
    subtitleFont: Theme.bodySmall.font
    spacing: Theme.spacing.s
    Accessible.role: Accessible.StaticText
    Accessible.name: root.title
    Accessible.description: root.subtitle
}
