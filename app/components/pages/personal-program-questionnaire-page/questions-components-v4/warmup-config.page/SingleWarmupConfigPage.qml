import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// One warm-up configuration with Save, which hands back a copy with the changes; back hands back nothing.
Page {
    id: root
    required property SingleWarmupConfigPageState model

    objectName: "singleWarmupConfigPage"
    background: Rectangle { color: Theme.background00 }
    header: ResponsiveAppBar {
        title: Texts.routine.warmupConfig.title
        keepsTitleBar: true
        showsBack: true
        onBackClicked: root.model.leave()
        actions: [
            ToolButton {
                objectName: "saveWarmupConfig"
                text: Texts.app.general.save
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.app.general.save; color: Theme.primaryAccent; font: Theme.labelLarge.font }
                }
                onClicked: root.model.save()
            }
        ]
    }

    Flickable {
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
                WarmupExerciseConfigComponent {
                    width: content.innerWidth
                    config: root.model.config
                }
            }
        }
    }
}
