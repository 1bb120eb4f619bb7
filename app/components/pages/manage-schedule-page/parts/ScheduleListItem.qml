import QtQuick
import Movara.Shared
import Movara.ContentCards

// One client's schedule of a template: the client's picture and name, the schedule's title and the bar of
// its current phase. A template may run for many clients, so a row is plain items placed by hand rather than
// layouts: 16 | picture 40 + 12 | the texts | 8 + chevron 20 | 16, everything centred on the tallest part.
// The disc, the symbols and the phase's bar are shared painted pictures: rows are alike but for their texts.
Item {
    id: root
    required property string name
    required property string title
    required property string imageUrl
    required property bool hasUid
    required property bool hasPhaseBar
    required property string phaseTitle
    required property real phaseProgress
    required property string phasePercentText
    required property bool phaseComplete
    signal tapped()

    // The texts' column: the name, the title 4 below it, the bar 8 below that.
    readonly property real textsHeight: clientName.height + 4 + scheduleTitle.height + (hasPhaseBar ? 8 + bar.height : 0)
    readonly property real contentHeight: Math.max(root.hasUid ? avatar.height : 0, textsHeight, chevron.height)
    readonly property real textsLeft: root.hasUid ? avatar.x + avatar.width + 12 : 16

    implicitHeight: contentHeight + 24

    RoundBadge {
        id: avatar
        objectName: "clientAvatar"
        visible: root.hasUid
        x: 16
        y: 12 + (root.contentHeight - height) / 2
        width: 40
        height: 40
        color: Theme.background10
        clip: true
        SymbolFace {
            x: 9
            y: 9
            width: 22
            height: 22
            visible: picture.status !== Image.Ready
            text: "person"
            font.family: "Material Icons"
            font.pixelSize: 22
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
    PhaseBarFace {
        id: bar
        objectName: "clientPhaseBar"
        visible: root.hasPhaseBar
        x: root.textsLeft
        y: scheduleTitle.y + scheduleTitle.height + 8
        width: clientName.width
        height: 20
        title: root.phaseTitle
        progress: root.phaseProgress
        percentText: root.phasePercentText
        complete: root.phaseComplete
        trackColor: Qt.alpha(Theme.text, 0.1)
        fillColor: Theme.primaryAccentLight
        completeColor: "#FF4CAF50"
        textColor: Qt.alpha(Theme.text, 0.3)
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 12
        font.bold: true
    }
    SymbolFace {
        id: chevron
        x: root.width - 16 - width
        y: 12 + (root.contentHeight - height) / 2
        width: 20
        height: 20
        text: "chevron_right"
        font.family: "Material Icons"
        font.pixelSize: 20
        color: Theme.textAlpha
    }
    TapHandler { onTapped: root.tapped() }
}
