import QtQuick
import Movara.Shared
import Movara.ContentCards

// One client's schedule of a template: the client's picture and name, the schedule's title and the bar of
// its current phase. A template may run for many clients, so a row is plain items placed by hand rather than
// layouts: 16 | picture 40 + 12 | the texts | 8 + chevron 20 | 16, everything centred on the tallest part.
Item {
    id: root
    required property string name
    required property string title
    required property string imageUrl
    required property bool hasUid
    required property var phaseBar
    signal tapped()

    readonly property bool hasPhaseBar: root.phaseBar !== undefined && root.phaseBar !== null
    // The texts' column: the name, the title 4 below it, the bar 8 below that.
    readonly property real textsHeight: clientName.height + 4 + scheduleTitle.height + (hasPhaseBar ? 8 + bar.height : 0)
    readonly property real contentHeight: Math.max(root.hasUid ? avatar.height : 0, textsHeight, chevron.height)
    readonly property real textsLeft: root.hasUid ? avatar.x + avatar.width + 12 : 16

    implicitHeight: contentHeight + 24

    Rectangle {
        id: avatar
        objectName: "clientAvatar"
        visible: root.hasUid
        x: 16
        y: 12 + (root.contentHeight - height) / 2
        width: 40
        height: 40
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
    Text {
        id: clientName
        objectName: "clientName"
        x: root.textsLeft
        y: 12 + (root.contentHeight - root.textsHeight) / 2
        width: chevron.x - 8 - x
        text: root.name
        font: Theme.titleSmall.font
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Text {
        id: scheduleTitle
        objectName: "scheduleTitle"
        x: root.textsLeft
        y: clientName.y + clientName.height + 4
        width: clientName.width
        text: root.title
        font: Theme.bodySmall.font
        color: Theme.textAlpha
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    SchedulePhaseProgressBar {
        id: bar
        visible: root.hasPhaseBar
        x: root.textsLeft
        y: scheduleTitle.y + scheduleTitle.height + 8
        width: clientName.width
        height: implicitHeight
        bar: root.phaseBar ?? ({})
    }
    MaterialIcon {
        id: chevron
        x: root.width - 16 - width
        y: 12 + (root.contentHeight - height) / 2
        name: "chevron_right"
        size: 20
        color: Theme.textAlpha
    }
    TapHandler { onTapped: root.tapped() }
}
