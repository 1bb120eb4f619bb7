import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.ContentPage

// The routine list in picker mode on a page of its own: its title and a back button that picks nothing.
Page {
    id: root
    required property RoutineListPageViewModel model
    required property RoutedPage routedPage
    required property string pickerTitle

    objectName: "routinePickerPage"
    background: Rectangle { color: Theme.background00 }

    header: ResponsiveAppBar {
        objectName: "routinePickerAppBar"
        title: root.pickerTitle
        keepsTitleBar: true
        showsBack: true
        onBackClicked: root.routedPage.navigator.pop()
    }

    RoutineListPage {
        anchors.fill: parent
        model: root.model
    }
}
