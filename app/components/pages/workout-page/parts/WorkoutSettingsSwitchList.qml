import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// The switches of one section of the workout settings, each named after the preference it writes.
Column {
    id: root
    required property WorkoutSettingsSwitchesModel switches

    Repeater {
        model: root.switches
        delegate: SwitchHelpItemListTile {
            id: tile
            required property int index
            required property string key
            required property string switchSubtitle
            required property string switchHelpTitle
            required property string switchHelpText
            required property bool switchChecked

            objectName: "workoutSetting_" + tile.key
            width: parent ? parent.width : 0
            subtitle: tile.switchSubtitle
            helpTitle: tile.switchHelpTitle
            helpText: tile.switchHelpText
            value: tile.switchChecked
            onToggled: checked => root.switches.setChecked(tile.index, checked)
        }
    }
}
