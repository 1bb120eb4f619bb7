import QtQuick
import QtQuick.Layouts
import Movara.Shared

// Who performed a workout and when, and its name; "Workout not found" while it is not loaded.
Item {
    id: root
    required property WorkoutReferenceModel model

    objectName: "workoutLogPreview"
    implicitHeight: column.implicitHeight + 16

    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: root.width - 16
        spacing: 4
        Text {
            objectName: "workoutNotFound"
            visible: !root.model.found
            text: root.model.notFoundText
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.italic: true
            color: Theme.text
        }
        Text {
            objectName: "workoutCreatorLine"
            visible: root.model.found && root.model.creatorLine.length > 0
            Layout.fillWidth: true
            text: root.model.creatorLine
            font: Theme.labelSmall.font
            color: Theme.textAlpha
            elide: Text.ElideRight
        }
        Text {
            objectName: "workoutPreviewName"
            visible: root.model.found
            Layout.fillWidth: true
            text: root.model.name
            font: Theme.titleSmall.font
            color: Theme.text
            elide: Text.ElideRight
        }
    }
}
