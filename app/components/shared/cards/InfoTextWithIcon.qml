import QtQuick
import Movara.Shared

// A hint paragraph led by an inline info icon; the text wraps under the icon, which sits on its first line.
Item {
    id: root
    required property string text
    property string icon: "info_outline"
    property real iconSize: 18
    property real spacing: 6

    implicitWidth: paragraph.implicitWidth
    implicitHeight: paragraph.implicitHeight

    FontMetrics { id: metrics; font: Theme.bodyMedium.font }

    Text {
        id: paragraph
        objectName: "infoTextParagraph"
        width: root.width
        textFormat: Text.RichText
        text: KitRules.indentedParagraph(root.text, root.iconSize + root.spacing)
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    MaterialIcon {
        objectName: "infoTextIcon"
        y: (metrics.height - root.iconSize) / 2
        name: root.icon
        size: root.iconSize
        color: Theme.primaryText
    }
}
