import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage

// A skill's card: its picture, 120 square and cropped to fill, then its name, the qualities it trains and
// the balance, mobility and strength bars. `option` is a card row of the skill table. Drawn in the accent
// while selected.
MyCard {
    id: root
    property bool selected: false
    property var option: ({})

    readonly property color fill: root.selected ? Theme.primaryAccent : Theme.foreground
    readonly property color barFill: root.selected ? Theme.foreground : Theme.primaryAccent

    signal tap()

    implicitHeight: Math.max(120, texts.implicitHeight)
    radius: 20
    color: root.fill
    tappable: true
    onTapped: root.tap()

    content: Row {
        width: root.width
        height: root.height
        spacing: 16
        QuestionnaireExercisePreviewImage {
            width: 120
            height: 120
            radius: 20
            anchors.verticalCenter: parent.verticalCenter
            imageUrl: root.option.imageUrl ?? ""
        }
        Column {
            id: texts
            width: parent.width - 120 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 8
            bottomPadding: 8
            spacing: 4
            Label {
                objectName: "skillTitle"
                x: 4
                width: parent.width - 8
                text: root.option.title ?? ""
                color: Theme.colorForBackground(root.fill)
                font.family: Theme.titleMedium.font.family
                font.weight: Theme.titleMedium.font.weight
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "skillSubtitle"
                x: 4
                width: parent.width - 8
                text: root.option.subtitle ?? ""
                color: Theme.textAlphaForBackground(root.fill)
                font: Theme.bodySmall.font
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.option.bars ?? []
                delegate: SkillDemandBar {
                    required property var modelData
                    required property int index
                    objectName: "demandBar" + index
                    width: texts.width
                    label: modelData.label
                    value: modelData.value
                    percent: modelData.percent
                    fill: root.barFill
                    ink: Theme.colorForBackground(root.fill)
                }
            }
        }
    }
}
