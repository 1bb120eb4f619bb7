import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage

// The tappable header of a per-phase section of a program ability card, named for screen readers by its
// title and label. The header draws its texts, help symbol and arrow itself; the item delegate that shows
// the press and the help button are made where they are first pointed at, focused or pressed.
SectionHeader {
    id: root

    // A section stands on a ground of the foreground colour.
    groundBelow: Theme.foreground
    control: SectionHeaderControls.itemDelegate
    helpControl: SectionHeaderControls.helpButton
}
