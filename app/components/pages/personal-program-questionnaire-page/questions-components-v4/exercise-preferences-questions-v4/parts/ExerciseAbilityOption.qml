import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage

// One image card of an image-card question: the preview picture at the left, then the badge, the title and
// the subtitle, drawn in the accent while selected. A tap anywhere reports the option's value.
MyCard {
    id: root
    // {title, subtitle, imageUrl, value, badge}
    required property var option
    property bool selected: false

    signal chosen(string value)

    readonly property color fill: root.selected ? Theme.primaryAccent : Theme.foreground
    readonly property color ink: Theme.colorForBackground(root.fill)

    implicitHeight: 120
    height: 120
    radius: 20
    color: root.fill
    tappable: true
    onTapped: root.chosen(root.option.value)

    content: Row {
        width: root.width
        height: root.height
        spacing: 16
        QuestionnaireExercisePreviewImage {
            width: 120
            height: 120
            radius: 20
            imageUrl: root.option.imageUrl
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 120 - 2 * parent.spacing
            spacing: 4
            MyChip {
                objectName: "optionBadge"
                visible: root.option.badge.length > 0
                title: root.option.badge
                color: Qt.rgba(Theme.secondaryAccent.r, Theme.secondaryAccent.g, Theme.secondaryAccent.b, 0.5)
                outerInsets: ({ left: 0, top: 0, right: 0, bottom: 0 })
            }
            Label {
                objectName: "optionTitle"
                width: parent.width
                text: root.option.title
                color: root.ink
                font.family: Theme.titleMedium.font.family
                font.weight: Theme.titleMedium.font.weight
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                visible: root.option.subtitle.length > 0
                text: root.option.subtitle
                color: root.ink
                opacity: 0.7
                font: Theme.bodyMedium.font
                wrapMode: Text.Wrap
            }
        }
    }
}
