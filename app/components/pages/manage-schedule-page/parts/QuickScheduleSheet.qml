import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage
import Movara.ManageSchedulePage

// The training days and split of the quick settings: the questionnaire's day and split questions on a copy of
// the answers, applied by Done.
KitPopup {
    id: root
    objectName: "quickScheduleSheet"
    required property PersonalProgramPageViewModel model
    readonly property real areaHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    width: parent ? parent.width : 0
    height: root.areaHeight * 0.8
    y: root.areaHeight - root.height
    onOpened: root.model.openScheduleSheet()

    background: Rectangle {
        color: Theme.background00
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40; implicitHeight: 4; radius: 2
            color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.3)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Label {
                Layout.fillWidth: true
                text: Texts.program.programAdjustments.programSchedule
                font.pixelSize: 18
                color: Theme.text
                elide: Text.ElideRight
            }
            Button {
                objectName: "quickScheduleCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: { root.model.cancelSheet(); root.close() }
            }
            Button {
                objectName: "quickScheduleDone"
                flat: true
                text: Texts.app.general.done
                Material.foreground: Theme.primaryAccent
                onClicked: { root.close(); root.model.applySheet() }
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.model.scheduleSheetAnswers !== null
            sourceComponent: ScrollView {
                id: scroll
                contentWidth: availableWidth
                clip: true
                ScheduleQuestionsState {
                    id: sheetQuestions
                    questionnaire: root.model.scheduleSheetAnswers
                }
                Column {
                    width: scroll.availableWidth
                    leftPadding: Theme.spacing.m
                    rightPadding: Theme.spacing.m
                    bottomPadding: Theme.spacing.l
                    spacing: 16
                    ProgramFrequencyQuestions {
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        questions: sheetQuestions
                    }
                    ProgramSplitQuestion {
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        questions: sheetQuestions
                    }
                }
            }
        }
    }
}
