import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// A superset in the overview: its name, then its members' tiles inside a bracket, joined by arrows.
ColumnLayout {
    id: root
    required property ExercisePlayerPreviewViewModel tile
    property RowReorder reorder: null

    objectName: "supersetPreview"
    spacing: 0

    SupersetNameBadge { Layout.fillWidth: true; name: root.tile.name }
    SupersetBracket { Layout.fillWidth: true; edge: "top" }
    Repeater {
        model: root.tile.members
        delegate: ColumnLayout {
            id: member
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0
            SupersetBracket { visible: member.index > 0; Layout.fillWidth: true; edge: "arrows" }
            // Members are base exercises (a group shows its selected one); a superset holds no superset.
            BaseExercisePreviewItem { Layout.fillWidth: true; tile: member.modelData; reorder: root.reorder }
        }
    }
    SupersetBracket { Layout.fillWidth: true; edge: "bottom" }
}
