import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentPage

// A client-side list page: the search bar in its band over the content list, and the filter page opened
// from the bar. The page model decides; this only binds and forwards.
ColumnLayout {
    id: root
    required property ContentListPageModel pageModel
    property Component headerRows: null
    property bool pickerMode: false
    property var wrapperFor: function (routine) { return null }

    signal routineSelected(var routine)

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: bar.implicitHeight + 2 * Theme.spacing.s
        color: Theme.background10
        ResponsiveContainer {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing.s
            anchors.bottomMargin: Theme.spacing.s
            SearchAndFilterBar {
                id: bar
                objectName: "searchAndFilterBar"
                hintText: root.pageModel.searchHint
                showFilter: root.pageModel.allowFilter
                text: root.pageModel.searchQuery
                onSearchChanged: text => root.pageModel.searchQuery = text
                onFilter: filterDialog.show(root.pageModel.openFilter())
                onAdd: root.pageModel.add()
            }
        }
    }

    ResponsiveContainer {
        Layout.fillWidth: true
        Layout.fillHeight: true
        ContentList {
            objectName: "contentList"
            height: parent ? parent.height : 0
            listModel: root.pageModel.list
            headerRows: root.headerRows
            pickerMode: root.pickerMode
            wrapperFor: root.wrapperFor
            onRoutineSelected: routine => root.routineSelected(routine)
        }
    }

    FilterOptionsDialog {
        id: filterDialog
        objectName: "filterOptionsDialog"
        function show(model) {
            filterDialog.model = model
            filterDialog.open()
        }
        onApplied: model => root.pageModel.applyFilter(model)
    }
}
