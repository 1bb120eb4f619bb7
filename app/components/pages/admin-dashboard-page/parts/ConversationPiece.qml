import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One piece of a turn: its line, the user's bubble, a tool result, a block of the answer, the statistics
// of a model call, the turn's footer or the divider between turns.
Item {
    id: root
    required property int index
    required property int kind
    required property string text
    required property string json
    required property string duration
    required property bool expanded
    required property bool isError
    required property string error
    required property string extra
    required property AdminAiConversationDetailViewModel detail
    objectName: "piece" + root.index
    implicitHeight: loader.implicitHeight

    component JsonText: Rectangle {
        property string value
        width: parent ? parent.width : 0
        implicitHeight: jsonEdit.implicitHeight + 2 * Theme.spacing.s
        color: Theme.background00
        border.color: Theme.faintText
        TextEdit {
            id: jsonEdit
            objectName: "jsonBlock"
            x: Theme.spacing.s
            y: Theme.spacing.s
            width: parent.width - 2 * Theme.spacing.s
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            text: parent.value
            color: Theme.text
            font.family: "monospace"
            font.pixelSize: 12
        }
    }

    Loader {
        id: loader
        width: root.width
        sourceComponent: [turnLine, userBubble, toolResult, textBlock, toolUse, rawJson, statistics, footer, divider][root.kind]
    }

    Component {
        id: turnLine
        Text { objectName: "turnLine"; text: root.text; color: Theme.textAlpha; font: Theme.bodySmall.font }
    }
    Component {
        id: userBubble
        Item {
            implicitHeight: bubble.height
            Rectangle {
                id: bubble
                anchors.right: parent.right
                width: Math.min(600, userText.implicitWidth + 2 * Theme.spacing.m, parent.width)
                height: userText.implicitHeight + 2 * Theme.spacing.s
                radius: 12
                color: Qt.alpha(Theme.primaryAccent, 0.2)
                TextEdit {
                    id: userText
                    objectName: "userBubble"
                    x: Theme.spacing.m
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.m
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: root.text
                    color: Theme.text
                    font: Theme.bodyMedium.font
                }
            }
        }
    }
    Component {
        id: textBlock
        Item {
            implicitHeight: answer.height
            Rectangle {
                id: answer
                width: Math.min(600, answerText.implicitWidth + 2 * Theme.spacing.m, parent.width)
                height: answerText.implicitHeight + 2 * Theme.spacing.s
                radius: 12
                color: Theme.foreground
                TextEdit {
                    id: answerText
                    objectName: "textBlock"
                    x: Theme.spacing.m
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.m
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: root.text
                    color: Theme.text
                    font: Theme.bodyMedium.font
                }
            }
        }
    }
    Component {
        id: toolUse
        Rectangle {
            implicitHeight: useColumn.implicitHeight + 2 * Theme.spacing.s
            color: Theme.foreground
            border.color: Theme.primaryAccent
            radius: 8
            Column {
                id: useColumn
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                spacing: Theme.spacing.xs
                Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: "arrow_forward"; size: 16; color: Theme.primaryAccent }
                    Text { objectName: "toolUse"; text: root.text; color: Theme.text; font: Theme.bodyMedium.font }
                }
                JsonText { visible: root.json.length > 0; value: root.json }
            }
        }
    }
    Component {
        id: rawJson
        JsonText { value: root.json }
    }
    Component {
        id: toolResult
        Rectangle {
            implicitHeight: resultColumn.implicitHeight + 2 * Theme.spacing.s
            color: Theme.foreground
            radius: 8
            Column {
                id: resultColumn
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                spacing: Theme.spacing.xs
                Row {
                    width: parent.width
                    MaterialIcon { id: back; name: "arrow_back"; size: 16; color: Theme.textAlpha }
                    Text { objectName: "toolResult"; width: parent.width - back.width - took.width; text: root.text; color: Theme.text; font: Theme.bodyMedium.font }
                    Text { id: took; text: root.duration; color: Theme.textAlpha; font: Theme.bodySmall.font }
                }
                Text { objectName: "inputLabel"; visible: root.extra.length > 0; text: AdminTexts.get("input"); color: Theme.textAlpha; font: Theme.labelSmall.font }
                JsonText { visible: root.extra.length > 0; value: root.extra }
                Row {
                    objectName: "resultToggle"
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: root.expanded ? "expand_less" : "expand_more"; size: 16; color: Theme.textAlpha }
                    Text {
                        objectName: "resultToggleText"
                        text: root.expanded ? AdminTexts.get("hideResult") : AdminTexts.get("showResult")
                        color: Theme.textAlpha
                        font: Theme.bodySmall.font
                    }
                    TapHandler { onTapped: root.detail.toggleResult(root.index) }
                }
                JsonText { objectName: "resultJson"; visible: root.expanded; value: root.json }
            }
        }
    }
    Component {
        id: statistics
        Text { objectName: "statistics"; text: root.text; color: Theme.textAlpha; font: Theme.labelSmall.font }
    }
    Component {
        id: footer
        Column {
            spacing: Theme.spacing.xs
            Row {
                spacing: Theme.spacing.s
                Rectangle {
                    objectName: "statusChip"
                    readonly property color tint: root.isError ? "#c62828" : "#2e7d32"
                    width: status.implicitWidth + 2 * Theme.spacing.s
                    height: status.implicitHeight + 4
                    radius: height / 2
                    color: Qt.alpha(tint, 0.12)
                    Text { id: status; anchors.centerIn: parent; text: root.text; color: parent.tint; font: Theme.labelSmall.font }
                }
                Text { visible: root.duration.length > 0; text: root.duration; color: Theme.textAlpha; font: Theme.bodySmall.font }
                Text { visible: root.extra.length > 0; text: root.extra; color: Theme.textAlpha; font: Theme.bodySmall.font }
            }
            Rectangle {
                objectName: "turnError"
                visible: root.error.length > 0
                width: root.width
                height: visible ? errorText.implicitHeight + 2 * Theme.spacing.s : 0
                color: "#fdecea"
                radius: 6
                Text { id: errorText; x: Theme.spacing.s; y: Theme.spacing.s; width: parent.width - 2 * Theme.spacing.s; wrapMode: Text.Wrap; text: root.error; color: "#8e1b1b"; font: Theme.bodySmall.font }
            }
        }
    }
    Component {
        id: divider
        Item {
            implicitHeight: Theme.spacing.m
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: Theme.faintText }
        }
    }
}
