import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// In place of the composer when the chat partner is archived: nothing can be sent to them.
Rectangle {
    id: root
    objectName: "archivedPartnerBanner"
    color: Theme.background05
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        x: 16
        y: 12
        width: root.width - 32
        spacing: 12
        MaterialIcon { name: "archive"; size: 20; color: Theme.foreground }
        Text {
            Layout.fillWidth: true
            text: Texts.coaching.chat.partnerArchived
            font: Theme.bodyMedium.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
