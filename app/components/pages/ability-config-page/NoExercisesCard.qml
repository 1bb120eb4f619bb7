import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The notice under a locked volume slider, or a warning in its place.
MyCard {
    id: root
    property string text: Texts.program.noExercisesSelected

    color: Theme.foreground
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.s

    RowLayout {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.s
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        MaterialIcon { Layout.preferredWidth: Theme.sizes.iconSmall; name: "info_outline"; size: Theme.sizes.iconSmall; color: Theme.text }
        Text {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: root.text
            font: Theme.bodyMedium.font
            color: Theme.bodyMedium.color
            wrapMode: Text.Wrap
        }
    }
}
