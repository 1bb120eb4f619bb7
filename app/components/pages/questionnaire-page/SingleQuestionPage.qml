import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage
import Movara.Texts

// The layout of the older question pages, in the wide responsive width. Scrollable: the content scrolls
// with a floating Continue while `nextAction` is set. Not scrollable: the content fills the page and its
// foot shows Continue, or "Select to continue" while `nextAction` is null. Continue logs "<pageId>
// answered" (nothing without a page id) and then runs `nextAction`.
Item {
    id: root
    default property alias child: body.data
    property string pageId
    property bool scrollable: false
    property bool showContinueButton: true
    property var nextAction: null

    readonly property bool canContinue: typeof root.nextAction === "function"

    function handleAnswer() { QuestionnaireServices.answer(root.pageId, root.nextAction) }

    ResponsiveContainer {
        anchors.fill: parent
        Item {
            height: parent ? parent.height : 0

            Flickable {
                id: scroller
                objectName: "singleQuestionScroller"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: root.scrollable ? parent.bottom : foot.top
                contentWidth: width
                contentHeight: body.childrenRect.height + (root.scrollable ? 140 : 0)
                interactive: root.scrollable
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Item {
                    id: body
                    objectName: "singleQuestionBody"
                    width: scroller.width
                    height: root.scrollable ? childrenRect.height : scroller.height
                }
            }

            Item {
                id: foot
                objectName: "singleQuestionFoot"
                visible: !root.scrollable && root.showContinueButton
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: visible ? 96 : 0
                Label {
                    objectName: "selectToContinue"
                    anchors.centerIn: parent
                    visible: !root.canContinue
                    text: Texts.questionnaire.selectToContinue
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
                ContinueButton {
                    objectName: "continueButton"
                    anchors.centerIn: parent
                    visible: root.canContinue
                    pressAction: root.canContinue ? root.handleAnswer : null
                }
            }
        }
    }

    ContinueButtonBackgroundGradient {
        visible: root.scrollable && root.showContinueButton && root.canContinue
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    ContinueButton {
        objectName: "floatingContinueButton"
        visible: root.scrollable && root.showContinueButton && root.canContinue
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing.xl
        pressAction: root.canContinue ? root.handleAnswer : null
    }
}
