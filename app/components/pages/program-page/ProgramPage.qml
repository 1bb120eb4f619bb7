import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ProgramPage

// A program: waiting, not found, a failed load with "Try again", or the program with its info and tabs,
// under a picture header on narrow windows and beside an info card on wide ones.
Page {
    id: root
    objectName: "programPage"
    required property ProgramPageViewModel model
    readonly property bool wide: !Responsive.isMediumScreen(root.width)
    readonly property bool shown: root.model.status === ProgramPageViewModel.Shown

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        objectName: "programAppBar"
        visible: root.wide || !root.shown
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "programBack"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.back()
            }
            Text {
                objectName: "programAppBarTitle"
                Layout.fillWidth: true
                visible: root.shown
                text: root.model.appBarTitle
                font: Theme.appBarTitle.font
                color: Theme.appBarTitle.color
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "editProgramAction"
                visible: root.model.canEdit
                ToolTip.visible: hovered
                ToolTip.text: Texts.app.general.edit
                contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.editProgram()
            }
        }
    }

    BusyIndicator {
        objectName: "programLoading"
        anchors.centerIn: parent
        visible: root.model.status === ProgramPageViewModel.Waiting
        running: visible
    }

    ProgramNotFound {
        anchors.centerIn: parent
        visible: root.model.status === ProgramPageViewModel.NotFound
        onFindPrograms: root.model.findPrograms()
    }

    Column {
        objectName: "programLoadFailed"
        anchors.centerIn: parent
        visible: root.model.status === ProgramPageViewModel.Failed
        spacing: Theme.spacing.m
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.errorText
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
        Button {
            objectName: "tryAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.program.programPage.tryAgain
            onClicked: root.model.retry()
        }
    }

    // Narrow: the picture header scrolls away above the info and the tabs, leaving a bar with the name.
    Flickable {
        id: narrowScroll
        objectName: "programNarrowBody"
        anchors.fill: parent
        visible: root.shown && !root.wide
        contentHeight: narrowColumn.implicitHeight
        clip: true

        Column {
            id: narrowColumn
            width: narrowScroll.width
            Item {
                id: headerPicture
                width: parent.width
                height: width * 9 / 16
                clip: true
                Image {
                    objectName: "programHeaderImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    // Pulling past the top zooms the picture.
                    readonly property real stretch: Math.max(0, -narrowScroll.contentY)
                    width: parent.width + stretch * 16 / 9
                    height: parent.height + stretch
                    source: root.model.headerImageUrl
                    fillMode: Image.PreserveAspectCrop
                    verticalAlignment: Image.AlignBottom
                    asynchronous: true
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.4; color: "transparent" }
                        GradientStop { position: 1.0; color: Theme.background00 }
                    }
                }
            }
            ProgramInfo {
                width: parent.width
                model: root.model
                wide: false
            }
            ProgramTabBar {
                width: parent.width
                model: root.model
                wide: false
            }
            Item { width: 1; height: Theme.spacing.m }
            Loader {
                width: parent.width
                active: root.shown && !root.wide
                sourceComponent: currentTab
            }
            Item { width: 1; height: 200 }
        }
    }

    Rectangle {
        objectName: "collapsedBar"
        visible: root.shown && !root.wide
        width: parent.width
        height: 56
        color: Qt.alpha(Theme.appBarBackground, narrowScroll.contentY > headerPicture.height - height ? 1 : 0)
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "narrowBackAction"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.back()
            }
            Text {
                objectName: "collapsedTitle"
                Layout.fillWidth: true
                visible: narrowScroll.contentY > headerPicture.height - 56
                text: root.model.name
                font: Theme.appBarTitle.font
                color: Theme.appBarTitle.color
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "narrowEditProgramAction"
                visible: root.model.canEdit
                ToolTip.visible: hovered
                ToolTip.text: Texts.app.general.edit
                contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.editProgram()
            }
        }
    }

    // Wide: the info card on the left, the tabs scrolling on their own on the right.
    RowLayout {
        objectName: "programWideBody"
        anchors.fill: parent
        anchors.margins: Theme.spacing.m
        visible: root.shown && root.wide
        spacing: Theme.spacing.l
        MyCard {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 450
            Layout.maximumWidth: 450
            implicitHeight: wideInfo.implicitHeight
            Column {
                id: wideInfo
                width: parent.width
                Image {
                    objectName: "programThumbnail"
                    width: parent.width
                    height: width * 9 / 16
                    source: root.model.headerImageUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                ProgramInfo {
                    width: parent.width
                    model: root.model
                    wide: true
                }
            }
        }
        Flickable {
            id: wideScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: wideColumn.implicitHeight
            clip: true
            Column {
                id: wideColumn
                width: wideScroll.width
                ProgramTabBar {
                    width: parent.width
                    model: root.model
                    wide: true
                }
                Item { width: 1; height: Theme.spacing.m }
                Loader {
                    width: parent.width
                    active: root.shown && root.wide
                    sourceComponent: currentTab
                }
            }
        }
    }

    Component {
        id: currentTab
        Item {
            implicitHeight: scheduleTab.visible ? scheduleTab.implicitHeight : lectures.implicitHeight
            ProgramScheduleView {
                id: scheduleTab
                width: parent.width
                visible: root.model.currentTabKind === "schedule"
                model: root.model
                windowWidth: root.width
            }
            // The lectures section comes from the knowledge pages, which the App links.
            Loader {
                id: lectures
                objectName: "lecturesGroupLoader"
                width: parent.width
                visible: root.model.currentTabKind === "lectures"
                readonly property QtObject group: root.model.lecturesGroup
                function showGroup() {
                    if (group)
                        setSource("qrc:/qt/qml/Movara/Knowledge/LecturesGroup.qml", { model: group })
                    else
                        source = ""
                }
                onGroupChanged: showGroup()
                Component.onCompleted: showGroup()
            }
        }
    }
}
