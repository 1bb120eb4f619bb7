import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// "Having questions about your program?": the way to support from the program page.
MyCard {
    id: root
    objectName: "supportEntry"
    signal clicked()

    tappable: true
    implicitHeight: row.implicitHeight + 24
    onTapped: root.clicked()

    RowLayout {
        id: row
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            color: Qt.alpha(Theme.primaryAccent, 0.15)
            MaterialIcon { anchors.centerIn: parent; name: "support_agent"; size: 22; color: Theme.primaryAccent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: Texts.program.supportCta.title
                font: Theme.titleSmall.font
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Text {
                Layout.fillWidth: true
                text: Texts.program.supportCta.subtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.WordWrap
            }
        }
        MaterialIcon { name: "chevron_right"; size: 22; color: Theme.textAlpha }
    }
}
