import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards

// One client's schedule of a template: the client's picture and name, the schedule's title and the bar of
// its current phase.
Item {
    id: root
    required property string name
    required property string title
    required property string imageUrl
    required property bool hasUid
    required property var phaseBar
    signal tapped()

    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0
        Rectangle {
            objectName: "clientAvatar"
            visible: root.hasUid
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.rightMargin: 12
            radius: 20
            color: Theme.background10
            clip: true
            MaterialIcon {
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready
                name: "person"
                size: 22
                color: Theme.textAlpha
            }
            Image {
                id: picture
                anchors.fill: parent
                source: root.imageUrl
                fillMode: Image.PreserveAspectCrop
                cache: true
                asynchronous: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "clientName"
                Layout.fillWidth: true
                text: root.name
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "scheduleTitle"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: root.title
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            SchedulePhaseProgressBar {
                visible: root.phaseBar !== undefined && root.phaseBar !== null
                Layout.fillWidth: true
                Layout.topMargin: 8
                bar: root.phaseBar ?? ({})
            }
        }
        MaterialIcon { Layout.leftMargin: 8; name: "chevron_right"; size: 20; color: Theme.textAlpha }
    }
    TapHandler { onTapped: root.tapped() }
}
