import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The results of the AI review as a sheet over the page, 70 % of its height, with "Run Again" at the bottom.
KitPopup {
    id: root
    required property AiReviewViewModel ai
    required property var texts

    objectName: "aiResultsSheet"
    modal: true
    visible: root.ai.resultsSheetOpen
    onClosed: root.ai.closeResultsSheet()
    width: parent ? Math.min(parent.width, 900) : 600
    height: parent ? parent.height * 0.7 : 500
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 16
    background: Rectangle { color: Theme.background05; radius: 16 }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 40; height: 4; radius: 2; color: Theme.faintText }
        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            AnalysisResult {
                width: scroll.availableWidth
                ai: root.ai
                texts: root.texts
                inSheet: true
            }
        }
        Button {
            objectName: "runAgain"
            Layout.fillWidth: true
            flat: true
            icon.name: "refresh"
            text: root.texts.runAgain
            onClicked: root.ai.runAgain()
        }
    }
}
