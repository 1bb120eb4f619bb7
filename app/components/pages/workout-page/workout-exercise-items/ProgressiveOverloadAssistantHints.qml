import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The overload assistant's line under a set: its recommendation with "Learn more...", which opens the
// explanation, and the progression button when it advises another progression. Takes no space without a text.
RowLayout {
    id: root
    required property ExerciseSetInputsViewModel model
    signal learnMore()

    objectName: "overloadHint"
    visible: root.model.hintText.length > 0
    spacing: 8

    Text {
        id: hint
        objectName: "overloadHintText"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignJustify
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 13
        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 180 / 255)
        leftPadding: 22
        text: root.model.hintMarkup

        Rectangle {
            y: 1
            width: 16
            height: 16
            radius: 8
            color: Theme.primaryAccent
            MaterialIcon { anchors.centerIn: parent; name: "auto_awesome"; size: 11; color: Theme.colorForBackground(Theme.primaryAccent) }
        }
        TapHandler { onTapped: root.learnMore() }
    }
    Button {
        objectName: "overloadHintProgression"
        visible: root.model.hintButton !== ""
        Layout.alignment: Qt.AlignTop
        flat: true
        padding: 4
        icon.source: ""
        contentItem: Row {
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.model.hintButton === "regress" ? "arrow_downward" : "arrow_upward"
                size: 16
                color: Theme.primaryAccent
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.hintButton === "regress" ? Texts.workout.progressionSelections.regress
                                                          : Texts.workout.progressionSelections.progress
                font: Theme.labelMedium.font
                color: Theme.primaryAccent
            }
        }
        onClicked: root.model.applyHint()
    }
}
