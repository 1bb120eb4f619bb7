import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.QuestionnairePage

// The questionnaire pager: an app bar with the title and, from the second page on, a back arrow; a
// progress bar from the second page on; and the current page of the flow, cross-faded from the one before.
// The pager decides which page shows and what the bar says; this view makes a page anew only when the page
// at its place becomes another one.
Page {
    id: root
    required property ProgramQuestionnairePageState pager

    objectName: "programQuestionnairePage"
    Material.accent: Theme.primaryAccent
    background: Rectangle { color: Theme.background00 }

    Connections {
        target: root.pager
        // The keyboard focus leaves whatever field holds it when the page changes.
        function onClearFocusRequested() { root.forceActiveFocus() }
    }

    header: ToolBar {
        implicitHeight: 56
        Material.background: Theme.appBarBackground
        Material.foreground: Theme.appBarForeground
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing.s
            anchors.rightMargin: Theme.spacing.l
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "questionnaireBack"
                visible: root.pager.showBackArrow
                contentItem: MaterialIcon {
                    name: "arrow_back"
                    size: Theme.sizes.iconMedium
                    color: Theme.appBarForeground
                }
                onClicked: root.pager.previousQuestion()
            }
            Label {
                objectName: "questionnaireTitle"
                Layout.fillWidth: true
                Layout.leftMargin: root.pager.showBackArrow ? 0 : Theme.spacing.s
                text: root.pager.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ProgressBar {
            objectName: "questionnaireProgress"
            Layout.fillWidth: true
            visible: root.pager.showProgress
            from: 0
            to: 1
            value: root.pager.progress
        }

        Item {
            id: stage
            objectName: "questionnaireStage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Repeater {
                model: root.pager.pageCount
                delegate: Loader {
                    id: page
                    required property int index
                    readonly property string key: root.pager.pagesRevision >= 0 ? root.pager.pageKeyAt(page.index) : ""
                    objectName: "questionnairePage" + page.index
                    width: stage.width
                    height: stage.height
                    // A page that has faded out is gone, so that only the shown one takes input.
                    active: page.opacity > 0
                    opacity: page.index === root.pager.currentIndex ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.sizes.pageFadeMs } }

                    function load() {
                        if (page.active)
                            page.setSource(root.pager.pageSourceAt(page.index), root.pager.pagePropertiesAt(page.index))
                    }
                    onKeyChanged: page.load()
                    onActiveChanged: page.load()
                    Component.onCompleted: page.load()
                }
            }
        }
    }
}
