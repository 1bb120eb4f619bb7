import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage
import Movara.CalisthenicsSkillsSelection as Skills

// A handstand skill's card: its picture, 110 square and cropped to fill, then its name (shrinking to fit)
// with the badge when it has one, and the balance, mobility and strength bars. `option` is a card row of the
// skill table. Drawn in the accent while selected.
MyCard {
    id: root
    property var option: ({})
    property var selectedKeys: []

    readonly property bool selected: root.selectedKeys.indexOf(root.option.key) >= 0
    readonly property color fill: root.selected ? Theme.primaryAccent : Theme.foreground

    signal tap(string key)

    implicitHeight: Math.max(110, texts.implicitHeight)
    height: implicitHeight
    radius: 20
    color: root.fill
    tappable: true
    onTapped: root.tap(root.option.key)

    content: Row {
        width: root.width
        height: root.height
        QuestionnaireExercisePreviewImage {
            objectName: "skillPicture"
            width: 110
            height: 110
            radius: 20
            anchors.verticalCenter: parent.verticalCenter
            imageUrl: root.option.imageUrl ?? ""
            defaultImage: root.option.defaultImage ?? false
        }
        Item { width: 8; height: 1 }
        Column {
            id: texts
            width: parent.width - 110 - 8 - 16
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 8
            bottomPadding: 8
            spacing: 4
            Row {
                x: 8
                width: parent.width - 8
                spacing: 4
                Label {
                    objectName: "skillTitle"
                    width: parent.width - (badge.visible ? badge.width + parent.spacing : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.option.title ?? ""
                    color: Theme.colorForBackground(root.fill)
                    font.family: Theme.titleMedium.font.family
                    font.weight: Theme.titleMedium.font.weight
                    font.pixelSize: 16
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                }
                MyChip {
                    id: badge
                    objectName: "skillBadge"
                    visible: (root.option.badge ?? "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    title: root.option.badge ?? ""
                    color: Theme.secondaryAccent
                    outerInsets: ({ left: 0, top: 0, right: 0, bottom: 0 })
                }
            }
            Repeater {
                model: root.option.bars ?? []
                delegate: Skills.SkillDemandBar {
                    id: demandBar
                    required property var modelData
                    required property int index
                    objectName: "demandBar" + demandBar.index
                    width: texts.width
                    label: demandBar.modelData.label
                    value: demandBar.modelData.value
                    percent: demandBar.modelData.percent
                    fill: Theme.secondaryAccent
                    ink: Theme.colorForBackground(root.fill)
                }
            }
        }
    }
}
