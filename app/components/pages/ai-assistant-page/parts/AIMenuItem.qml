import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// One item of a message's menu: an icon, a gap and its text.
MenuItem {
    id: root
    required property string iconName
    property color tint: Theme.text

    implicitHeight: 48
    contentItem: RowLayout {
        spacing: 8
        MaterialIcon { name: root.iconName; size: 18; color: root.tint }
        Text { Layout.fillWidth: true; text: root.text; color: root.tint; font: Theme.bodyMedium.font }
    }
}
