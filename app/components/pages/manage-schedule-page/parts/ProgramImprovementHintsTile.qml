import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ManageSchedulePage

// The summary of the generator's notes on the program: amber when one of them is a flaw, blue when all are
// hints. A tap opens the sheet that lists them.
Rectangle {
    id: root
    objectName: "programImprovementHints"
    required property PersonalProgramPageViewModel model
    readonly property color accent: root.model.hintsAccent
    signal opened()

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m
    radius: 12
    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, Theme.dark ? 0.18 : 0.08)
    border.width: 1
    border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.4)

    RowLayout {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 8
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.15)
            MaterialIcon {
                anchors.centerIn: parent
                name: root.model.hintsWarning ? "lightbulb_outline" : "info_outline"
                size: 20
                color: root.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "programImprovementHintsTitle"
                Layout.fillWidth: true
                text: root.model.hintsTitle
                font.pixelSize: Theme.titleSmall.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            Label {
                objectName: "programImprovementHintsSubtitle"
                Layout.fillWidth: true
                text: root.model.hintsSubtitle
                font: Theme.bodySmall.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
        MaterialIcon { name: "chevron_right"; size: 20; color: Theme.mutedText }
    }

    TapHandler { onTapped: root.opened() }
}
