import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The program's explanation as panels, at most one open, under "Frequently Asked Questions".
Column {
    id: root
    objectName: "scheduleExplanation"
    required property PersonalProgramPageViewModel model

    visible: root.model.explanationItems.length > 0
    spacing: 2

    DividerHeading {
        width: root.width
        text: Texts.program.frequentlyAskedQuestions
        font: Qt.font({ family: Theme.bodyMedium.font.family, pixelSize: 16, weight: Font.DemiBold })
        color: Qt.alpha(Theme.textAlpha, 0.3)
        textColor: Theme.text
    }
    Repeater {
        objectName: "explanationPanels"
        model: root.model.explanationItems
        delegate: MyCard {
            id: panel
            required property var modelData
            required property int index
            readonly property bool open: root.model.expandedExplanationIndex === panel.index
            width: root.width
            radius: 20
            implicitHeight: panelColumn.implicitHeight
            Column {
                id: panelColumn
                width: parent.width
                AbstractButton {
                    objectName: "explanationHeader"
                    width: parent.width
                    implicitHeight: Math.max(48, header.implicitHeight + 24)
                    onClicked: root.model.toggleExplanation(panel.index)
                    contentItem: Item {
                        Text {
                            id: header
                            x: 16
                            width: parent.width - 56
                            anchors.verticalCenter: parent.verticalCenter
                            text: panel.modelData.title
                            font.family: Theme.bodyMedium.font.family
                            font.pixelSize: 16
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                        MaterialIcon {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: panel.open ? "expand_less" : "expand_more"
                            size: 22
                            color: Theme.textAlpha
                        }
                    }
                }
                // A panel's body is made while it is open: most visits open none.
                Loader {
                    active: panel.open
                    visible: active
                    width: parent.width
                    sourceComponent: InfoItemCardBody {
                        objectName: "explanationBody"
                        item: panel.modelData
                    }
                }
            }
        }
    }
}
