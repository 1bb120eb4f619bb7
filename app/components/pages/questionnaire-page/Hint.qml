import QtQuick
import QtQuick.Controls
import Movara.Shared

// A card with an information icon and a short text, beside a question.
MyCard {
    id: root
    property string text

    width: parent ? parent.width : implicitWidth
    implicitHeight: hintRow.implicitHeight + 2 * Theme.spacing.m
    color: Theme.background10

    content: Row {
        id: hintRow
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m
        MaterialIcon {
            name: "info_outline"
            size: Theme.sizes.iconMedium
            color: Theme.primaryAccent
        }
        Label {
            objectName: "hintText"
            width: parent.width - Theme.sizes.iconMedium - Theme.spacing.m
            text: root.text
            font: Theme.bodyMedium.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
