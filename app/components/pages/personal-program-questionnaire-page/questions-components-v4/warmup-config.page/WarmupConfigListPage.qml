import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// Every warm-up configuration of a program, switched in place; there is nothing to save. Framed by a page
// that has its own title bar, it leaves its own out.
Page {
    id: root
    required property WarmupConfigListPageState model
    property bool showsAppBar: true
    signal backClicked()

    objectName: "warmupConfigListPage"
    background: Rectangle { color: Theme.background00 }
    header: ResponsiveAppBar {
        visible: root.showsAppBar
        height: visible ? implicitHeight : 0
        title: Texts.routine.warmupConfig.title
        keepsTitleBar: true
        showsBack: true
        onBackClicked: root.backClicked()
    }

    Flickable {
        objectName: "warmupConfigScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ResponsiveContainer {
            id: container
            width: parent.width
            Column {
                id: content
                readonly property real innerWidth: width - leftPadding - rightPadding
                leftPadding: Theme.spacing.m
                rightPadding: Theme.spacing.m
                topPadding: Theme.spacing.m
                spacing: Theme.spacing.m
                WarmupInfoCard { width: content.innerWidth }
                Repeater {
                    model: root.model.configs
                    delegate: WarmupExerciseConfigComponent {
                        required property var modelData
                        width: content.innerWidth
                        config: modelData
                    }
                }
                Item { width: 1; height: 100 }
            }
        }
    }
}
