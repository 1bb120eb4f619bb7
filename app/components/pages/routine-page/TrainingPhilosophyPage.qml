import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.RoutinePage

// The training philosophy answers: the basics choice and the supersets with reduced rest, each kept in the
// answers at once.
Flickable {
    id: root
    objectName: "trainingPhilosophyPage"
    required property TrainingPhilosophyPageViewModel model
    readonly property var texts: Texts.program.trainingPhilosophy

    contentHeight: container.implicitHeight + 2 * Theme.spacing.m
    clip: true
    ResponsiveContainer {
        id: container
        y: Theme.spacing.m
        width: parent.width
        ColumnLayout {
            spacing: Theme.spacing.xs
            Text {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.m
                text: root.texts.basicsOnlyTitle
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: [["", root.texts.basicsOff, root.texts.basicsOffSubtitle],
                        ["strict", root.texts.basicsStrict, root.texts.basicsStrictSubtitle],
                        ["expanded", root.texts.basicsExpanded, root.texts.basicsExpandedSubtitle]]
                delegate: ChoiceOption {
                    required property var modelData
                    objectName: "basics_" + (modelData[0] || "off")
                    title: modelData[1]
                    subtitle: modelData[2]
                    selected: root.model.basicsOnly === modelData[0]
                    onClicked: root.model.setBasicsOnly(modelData[0])
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.m
                text: root.texts.basicsNote
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.WordWrap
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.background10 }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.m
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: root.texts.supersetsTitle
                        font.pixelSize: Theme.titleSmall.font.pixelSize
                        font.weight: Font.Medium
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.texts.supersetsSubtitle
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                        wrapMode: Text.WordWrap
                    }
                }
                KitSwitch {
                    objectName: "supersetsSwitch"
                    checked: root.model.supersetsWithReducedRest
                    onToggled: root.model.setSupersetsWithReducedRest(checked)
                }
            }
        }
    }
}
