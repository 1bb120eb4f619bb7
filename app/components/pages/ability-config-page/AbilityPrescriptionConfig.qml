import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The prescription of an ability as value pills: the rest with its steps, the rep range, the goal and the
// intensity; each pill opens its dialog. Shown only while its host is open.
Item {
    id: root
    objectName: "abilityPrescriptionConfig"
    required property AbilityPrescriptionConfigViewModel model
    property bool isExpanded: true

    implicitHeight: root.isExpanded ? pills.implicitHeight : 0
    clip: true

    Flow {
        id: pills
        width: root.width
        spacing: 8
        ConfigCardFrame {
            objectName: "restGroup"
            radius: 99
            color: Theme.background10
            implicitWidth: restRow.implicitWidth
            implicitHeight: restRow.implicitHeight
            Row {
                id: restRow
                ToolButtonPlace {
                    objectName: "restDown"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.model.canStepRest
                    symbol: "remove"
                    name: Texts.program.rest
                    onClicked: root.model.stepRestDown()
                }
                ValuePill {
                    objectName: "restPill"
                    value: root.model.restText
                    label: Texts.program.rest
                    onClicked: root.model.openRestDialog()
                }
                ToolButtonPlace {
                    objectName: "restUp"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.model.canStepRest
                    symbol: "add"
                    name: Texts.program.rest
                    onClicked: root.model.stepRestUp()
                }
            }
        }
        ValuePill {
            objectName: "repRangePill"
            visible: root.model.showRepRange
            value: root.model.repRangeText
            label: Texts.program.repRange
            onClicked: root.model.openRepRangeDialog()
        }
        ValuePill {
            objectName: "goalPill"
            visible: root.model.showGoal
            value: root.model.goalText
            label: root.model.goalLabel
            onClicked: root.model.openGoalDialog()
        }
        ValuePill {
            objectName: "intensityPill"
            value: root.model.intensityText
            label: Texts.program.intensity
            onClicked: root.model.openIntensityDialog()
        }
    }
}
