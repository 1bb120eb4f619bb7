import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.StatisticsPage

// The five most logged exercises of the time frame, the count of the others, the search over every
// exercise and the way to the full list; or the line that nothing was logged.
Column {
    id: root
    required property LoggedExercisesSectionViewModel model
    // Each row's content is made once the user scrolls near it (see PresetStatisticsListItem).
    property bool rowsOnDemand: false
    // The rows look for their place once the views made with the section are complete: a row is made as the
    // section is, before the heat map above it has its height, and would count as shown there.
    property bool placed: false
    Component.onCompleted: root.placed = true

    objectName: "loggedExercisesSection"
    padding: 8
    spacing: 8

    Text {
        objectName: "loggedExercisesHeader"
        visible: root.model.hasRows
        x: 16
        width: root.width - 32
        text: root.model.headerText
        wrapMode: Text.Wrap
        font: Theme.labelSmall.font
        color: Theme.text
    }

    Column {
        objectName: "loggedExercisesRows"
        visible: root.model.hasRows
        width: root.width - 2 * root.padding
        spacing: 8
        Repeater {
            objectName: "loggedExercisesRepeater"
            model: root.model.rows
            delegate: PresetStatisticsListItem {
                width: parent.width
                rows: root.model.rows
                onDemand: root.rowsOnDemand
                placed: root.placed
            }
        }
    }

    Text {
        objectName: "cardioWorkoutsLogged"
        visible: root.model.cardioText !== ""
        x: 16
        width: root.width - 32
        text: root.model.cardioText
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Text {
        objectName: "noExercisesLogged"
        visible: root.model.showsNothingLogged
        x: 20
        width: root.width - 40
        topPadding: 16
        bottomPadding: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.statistics.loggedExercises.noExercisesLogged
        font: Theme.bodyMedium.font
        color: Theme.hintText
    }

    RowLayout {
        visible: root.model.hasRows
        x: 8
        width: root.width - 2 * root.padding - 16
        // The count gives way to the two buttons where the column is narrow (a client's page, a longer language).
        Text {
            objectName: "moreExercisesLogged"
            visible: root.model.moreText !== ""
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: root.model.moreText
            wrapMode: Text.Wrap
            font: Theme.bodySmall.font
            color: Theme.hintText
        }
        Item { visible: root.model.moreText === ""; Layout.fillWidth: true }
        StatisticsTextButton {
            objectName: "searchExercisesButton"
            text: Texts.statistics.loggedExercises.search
            leadingIcon: "search"
            iconSize: 20
            onClicked: root.model.search()
        }
        StatisticsTextButton {
            objectName: "viewAllExercisesButton"
            Layout.leftMargin: 8
            text: root.model.viewAllText
            trailingIcon: "arrow_forward"
            iconSize: 16
            onClicked: root.model.viewAll()
        }
    }

    Item { width: 1; height: 8 }
}
