import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PoseEstimation

// A number of the set line, editable between active phases: exactly as wide as its text, the whole number
// selected on focus so that the next key replaces it.
TextField {
    id: root
    required property string fieldText
    required property color textColor
    signal edited(string text)
    signal focusChangedTo(bool focused)

    text: root.fieldText
    readonly property TextMetrics metrics: TextMetrics { font: root.font; text: root.text === "" ? "0" : root.text }
    implicitWidth: metrics.advanceWidth + 12
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    padding: 0
    background: null
    color: root.textColor
    font.pixelSize: 40
    font.bold: true
    onTextEdited: root.edited(root.text)
    onActiveFocusChanged: {
        root.focusChangedTo(root.activeFocus)
        if (root.activeFocus)
            root.selectAll()
    }
}
