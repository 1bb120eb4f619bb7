import QtQuick
import Movara.Shared

// Questions with answers in Markdown, every answer closed at first; a click on a question opens its answer
// and closes any other.
Column {
    id: root
    // [{question, answer}]
    required property var faqItems
    property int openIndex: -1

    spacing: 1

    Repeater {
        objectName: "faqPanels"
        model: root.faqItems
        delegate: Rectangle {
            id: panel
            required property var modelData
            required property int index
            readonly property bool isOpen: root.openIndex === panel.index

            objectName: "faqPanel" + panel.index
            width: root.width
            height: header.height + body.height
            color: Theme.background10
            clip: true

            Item {
                id: header
                width: parent.width
                height: question.implicitHeight + 2 * Theme.spacing.l
                Text {
                    id: question
                    objectName: "faqQuestion"
                    x: Theme.spacing.l
                    y: Theme.spacing.l
                    width: parent.width - 3 * Theme.spacing.l - expand.width
                    text: panel.modelData.question
                    font.family: Theme.bodyMedium.font.family
                    font.pixelSize: 16
                    font.weight: Font.Normal
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                MaterialIcon {
                    id: expand
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.l
                    anchors.verticalCenter: parent.verticalCenter
                    name: "expand_more"
                    color: Theme.textAlpha
                    rotation: panel.isOpen ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                MouseArea {
                    objectName: "faqHeader"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.openIndex = KitRules.faqOpenAfterTap(root.openIndex, panel.index)
                }
            }
            Item {
                id: body
                objectName: "faqBody"
                y: header.height
                width: parent.width
                height: panel.isOpen ? answer.height + 2 * Theme.spacing.l : 0
                visible: height > 0
                clip: true
                Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                MyMarkdownText {
                    id: answer
                    objectName: "faqAnswer"
                    x: Theme.spacing.l
                    y: Theme.spacing.l
                    width: parent.width - 2 * Theme.spacing.l
                    text: panel.modelData.answer
                    style: ({ font: Theme.bodyMedium.font, color: Theme.textAlpha })
                }
            }
        }
    }
}
