import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The one-row card of the set's AI tools: a badge on a gradient, the title with its "BETA" chip, one line
// of subtitle and the trailing action; the whole row is tappable while `tappable`.
Rectangle {
    id: root
    required property bool compact
    required property string icon
    required property color gradientEnd
    required property bool busy
    required property string title
    required property string subtitle
    required property bool subtitleIsError
    required property string trailing
    required property bool tappable
    signal tapped()

    implicitHeight: row.implicitHeight + (root.compact ? 16 : 24)
    radius: root.compact ? 10 : 14
    color: Theme.foreground
    border.width: 1
    border.color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: root.compact ? 8 : 12; rightMargin: root.compact ? 8 : 12 }
        spacing: root.compact ? 8 : 12
        Rectangle {
            objectName: "aiCardBadge"
            Layout.preferredWidth: root.compact ? 34 : 44
            Layout.preferredHeight: root.compact ? 34 : 44
            radius: root.compact ? 8 : 12
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primaryAccent }
                GradientStop { position: 1; color: root.gradientEnd }
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: parent.width * 0.6; height: width
                visible: root.busy
                running: visible
                Material.accent: "white"
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: !root.busy
                name: root.icon
                size: root.compact ? 18 : 24
                color: "white"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                spacing: 6
                Text {
                    objectName: "aiCardTitle"
                    text: root.title
                    font: root.compact ? Theme.titleSmall.font : Theme.titleMedium.font
                    color: Theme.text
                }
                Rectangle {
                    implicitWidth: beta.implicitWidth + 10
                    implicitHeight: beta.implicitHeight + 4
                    radius: height / 2
                    color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                    Text {
                        id: beta
                        anchors.centerIn: parent
                        text: Texts.app.exerciseSetNotePage.beta
                        font: Theme.labelSmall.font
                        color: Theme.primaryAccent
                    }
                }
            }
            Text {
                objectName: "aiCardSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font: root.compact ? Theme.labelSmall.font : Theme.bodySmall.font
                color: root.subtitleIsError ? Theme.error : Theme.mutedText
            }
        }
        RowLayout {
            visible: root.trailing !== ""
            spacing: 2
            Text {
                objectName: "aiCardTrailing"
                text: root.trailing
                font: Theme.labelLarge.font
                color: Theme.primaryAccent
            }
            MaterialIcon { name: "arrow_forward"; size: 16; color: Theme.primaryAccent }
        }
    }
    MouseArea {
        objectName: "aiCardTapArea"
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
}
