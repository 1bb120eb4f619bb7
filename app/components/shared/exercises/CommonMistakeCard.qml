import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// One common mistake: a tappable header with its title, audio button and chevron, and while open the
// annotated frame, the problem and the solution.
Column {
    id: root
    required property var mistake
    property bool open: false

    signal tapped()

    Item {
        objectName: "commonMistakeHeader"
        width: parent.width
        implicitHeight: header.implicitHeight + 24
        height: implicitHeight

        TapHandler { onTapped: root.tapped() }
        RowLayout {
            id: header
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 0
            MaterialIcon { name: "warning_amber"; size: 18; color: "orange" }
            Item { implicitWidth: 10 }
            Text {
                objectName: "commonMistakeTitle"
                Layout.fillWidth: true
                text: root.mistake.title
                font.family: Theme.titleSmall.font.family
                font.pixelSize: Theme.titleSmall.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.Wrap
            }
            FormCuesPlayButton {
                visible: root.mistake.audio !== ""
                url: root.mistake.audio
            }
            MaterialIcon {
                objectName: "commonMistakeChevron"
                name: root.open ? "expand_less" : "expand_more"
                size: 20
                color: Theme.textAlpha
            }
        }
    }
    Loader {
        objectName: "commonMistakeBody"
        active: root.open
        width: parent.width
        sourceComponent: Column {
            padding: 16
            width: root.width
            spacing: 0

            MistakeFrameImage {
                visible: root.mistake.imageStoragePath !== ""
                storageUrl: root.mistake.imageStoragePath
                width: Math.min(implicitWidth, parent.width - 32)
            }
            Item { visible: root.mistake.imageStoragePath !== ""; width: 1; height: 12 }
            MistakeExplanationRow {
                objectName: "commonMistakeProblem"
                visible: root.mistake.description !== ""
                width: parent.width - 32
                icon: "error_outline"
                accent: "#EF5350"
                label: Texts.app.commonMistakeCard.problem
                text: root.mistake.description
            }
            Item { visible: root.mistake.solution !== ""; width: 1; height: 8 }
            MistakeExplanationRow {
                objectName: "commonMistakeSolution"
                visible: root.mistake.solution !== ""
                width: parent.width - 32
                icon: "lightbulb_outline"
                accent: "#66BB6A"
                label: Texts.app.commonMistakeCard.solution
                text: root.mistake.solution
            }
        }
    }
}
