import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Knowledge

// A lecture read by its id: a placeholder while it loads, the reader when found, "Lecture not found"
// with "Go Back" otherwise.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property LecturePageViewModel model

    objectName: "lecturePage"
    color: Theme.background00

    ColumnLayout {
        objectName: "lectureNotFound"
        visible: root.model.notFound
        anchors.centerIn: parent
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.model.texts.notFound
            font: Theme.titleLarge.font
            color: Theme.text
        }
        Button {
            objectName: "lectureGoBack"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: root.model.texts.goBack
            onClicked: root.model.goBack()
        }
    }

    TutorOverviewPage {
        visible: !root.model.notFound
        anchors.fill: parent
        model: root.model
        placeholder: root.model.isSkeleton
        onBackRequested: root.model.goBack()
    }
}
