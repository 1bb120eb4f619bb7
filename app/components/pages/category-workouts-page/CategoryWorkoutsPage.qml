import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards
import Movara.CategoryWorkoutsPage

// The routines of one workout category; a tap on a routine opens its page.
Page {
    id: root
    required property CategoryWorkoutsPageViewModel model

    background: Rectangle { color: Theme.background00 }
    header: ResponsiveAppBar { title: root.model.categoryName }

    ResponsiveContainer {
        anchors.fill: parent
        ListView {
            objectName: "categoryRoutines"
            height: parent ? parent.height : 0
            clip: true
            spacing: Theme.spacing.s
            topMargin: Theme.spacing.s
            model: root.model
            delegate: Item {
                id: categoryRow
                required property routineRecord routine
                required property string itemId
                width: ListView.view.width
                height: categoryCard.height
                RoutinePreviewItemHorizontal {
                    id: categoryCard
                    objectName: "categoryRoutine_" + categoryRow.itemId
                    width: parent.width
                    routine: categoryRow.routine
                }
            }
        }
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        visible: root.model.emptyText.length > 0
        spacing: Theme.spacing.m
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "fitness_center"
            size: 64
            color: Theme.textAlpha
        }
        Text {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.model.emptyText
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
    }
}
