import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The phases of the page's working schedule as blocks, with the controls that add and duplicate phases in
// edit mode, the skip-to-day card, and the dialogs of a new phase and of the phase to duplicate.
Column {
    id: root
    required property ScheduleViewViewModel model
    /// The window's width, for the schedule builder's small-screen rule.
    property real windowWidth: width

    objectName: "scheduleView"
    spacing: 0

    Repeater {
        objectName: "phaseBlocks"
        model: root.model
        delegate: SchedulePhaseBlock {
            width: root.width
            view: root.model
            windowWidth: root.windowWidth
        }
    }

    // What only edit mode and the skip mode show is made while they last: most schedules are only read.
    Loader {
        active: root.model.editMode
        width: root.width
        sourceComponent: Item {
            height: phaseButtons.implicitHeight + 8
            Row {
                id: phaseButtons
                anchors.right: parent.right
                y: 4
                spacing: 2
                TonalPillButton {
                    objectName: "addPhase"
                    icon: "add"
                    text: Texts.program.addPhase
                    roundRight: false
                    onClicked: root.model.addPhase()
                }
                TonalPillButton {
                    objectName: "duplicatePhase"
                    icon: "content_copy"
                    roundLeft: false
                    onClicked: root.model.duplicatePhase()
                }
            }
        }
    }

    Loader {
        active: root.model.skipToMode
        width: root.width
        sourceComponent: Rectangle {
            objectName: "skipToDayCard"
            height: skipRow.implicitHeight + 24
            radius: 12
            color: Theme.foreground
            RowLayout {
                id: skipRow
                anchors.fill: parent
                anchors.margins: 12
                Text {
                    Layout.fillWidth: true
                    text: Texts.program.clickDayToSkip
                    wrapMode: Text.Wrap
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                TonalPillButton {
                    objectName: "cancelSkipToDay"
                    text: Texts.program.cancel
                    onClicked: root.model.cancelSkipToMode()
                }
            }
        }
    }

    // The dialogs are made when first asked for and kept, so that a closing one finishes as it should.
    Loader {
        id: editPhase
        active: false
        sourceComponent: Item {
            KitPageDialog {
                id: editPhaseDialog
                objectName: "editPhaseDialog"
                width: Math.min(parent ? parent.width - 48 : 420, 420)
                closable: false
                visible: root.model.draftOpen
                title: Texts.program.editPhase
                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 4
                    TextField {
                        objectName: "draftTitleField"
                        Layout.fillWidth: true
                        placeholderText: Texts.program.phaseName
                        text: root.model.draftTitle
                        onTextEdited: root.model.setDraftTitle(text)
                    }
                    Text {
                        objectName: "draftError"
                        visible: root.model.draftError.length > 0
                        text: root.model.draftError
                        font: Theme.bodySmall.font
                        color: Theme.error
                    }
                    Item { implicitHeight: 12 }
                    TextArea {
                        objectName: "draftSubtitleField"
                        Layout.fillWidth: true
                        placeholderText: Texts.program.phaseDescription
                        text: root.model.draftSubtitle
                        wrapMode: TextEdit.Wrap
                        onTextChanged: if (activeFocus) root.model.setDraftSubtitle(text)
                    }
                }
                footer: DialogButtonBox {
                    Button { objectName: "draftCancel"; text: Texts.program.cancel; flat: true; onClicked: root.model.cancelDraft() }
                    Button { objectName: "draftDone"; text: Texts.program.done; flat: true; onClicked: root.model.confirmDraft() }
                }
            }
        }
    }
    Loader {
        id: duplicateChoice
        active: false
        sourceComponent: Item {
            KitPageDialog {
                objectName: "duplicatePhaseDialog"
                width: Math.min(parent ? parent.width - 48 : 420, 420)
                visible: root.model.duplicateChoiceOpen
                title: Texts.program.selectPhaseToDuplicate
                onRejected: root.model.cancelDuplicate()
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    Repeater {
                        model: root.model.duplicateChoices
                        delegate: ItemDelegate {
                            id: choice
                            required property var modelData
                            required property int index
                            objectName: "duplicateChoice_" + choice.index
                            width: parent ? parent.width : 0
                            contentItem: Column {
                                Text { text: choice.modelData.title; font: Theme.bodyMedium.font; color: Theme.text }
                                Text {
                                    visible: choice.modelData.subtitle.length > 0
                                    width: parent.width
                                    text: choice.modelData.subtitle
                                    elide: Text.ElideRight
                                    font: Theme.bodySmall.font
                                    color: Theme.textAlpha
                                }
                            }
                            onClicked: root.model.chooseDuplicate(choice.index)
                        }
                    }
                }
                footer: DialogButtonBox {
                    Button { text: Texts.program.cancel; flat: true; onClicked: root.model.cancelDuplicate() }
                }
            }
        }
    }
    Connections {
        target: root.model
        function onDraftChanged() { if (root.model.draftOpen) editPhase.active = true }
        function onDuplicateChoiceChanged() { if (root.model.duplicateChoiceOpen) duplicateChoice.active = true }
    }
}
