import QtQuick
import QtQuick.Controls
import Movara.Shared

// The layout of the current question pages: the questions (the default `questions`) in a scrolling column of
// the narrow responsive width, with free space below the last one; with `showContinueButton` a centred
// Continue floats above the bottom edge over a fading band. `continueAction` is the page's answer while it
// is answered and null otherwise, which shows the button disabled.
Item {
    id: root
    default property alias questions: questions.data
    property var continueAction: null
    property bool showContinueButton: true

    Flickable {
        id: scroller
        objectName: "questionScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ResponsiveContainer {
            id: container
            width: scroller.width
            narrow: true
            Column {
                id: questions
                objectName: "questions"
                spacing: Theme.spacing.xl
                topPadding: Theme.spacing.xl
                // Room for the last question to scroll clear of the button.
                bottomPadding: root.showContinueButton ? 140 : Theme.spacing.xl
                leftPadding: Theme.spacing.l
                rightPadding: Theme.spacing.l
            }
        }
    }

    ContinueButtonBackgroundGradient {
        visible: root.showContinueButton
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    ContinueButton {
        visible: root.showContinueButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing.xl
        pressAction: root.continueAction
    }
}
