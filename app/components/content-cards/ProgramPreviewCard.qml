import QtQuick
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Movara.Shared
import Movara.ContentCards

// The older program card: it loads the program by id and shows it with its author; it keeps its loading
// card until the program is found.
Item {
    id: root
    required property string programId

    readonly property ProgramPreviewViewModel model: vm
    readonly property bool skeleton: vm.program.isSkeleton

    implicitWidth: 400
    implicitHeight: vm.loaded ? width * 3 / 4 : width * 9 / 16

    ProgramPreviewViewModel {
        id: vm
        programId: root.programId
    }

    MyCard {
        objectName: "programLoadingCard"
        visible: !vm.loaded
        anchors.fill: parent
        anchors.margins: 8
        margin: 4
        elevation: 8
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }

    MyCard {
        objectName: "programCard"
        visible: vm.loaded
        anchors.fill: parent
        margin: 4
        elevation: 1
        tappable: true
        onTapped: vm.open()

        ProgramMedia { anchors.fill: parent; program: vm.program }
        Column {
            id: panel
            anchors.bottom: parent.bottom
            width: parent.width
            topPadding: 32
            leftPadding: 12
            rightPadding: 12
            bottomPadding: 12
            spacing: 4
            Rectangle {
                parent: panel.parent
                z: -1
                anchors.fill: panel
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(Theme.background00, 0) }
                    GradientStop { position: 1; color: Theme.background00 }
                }
            }
            SkeletonText {
                objectName: "programSubtitle"
                visible: !vm.program.hasAuthor && vm.program.subtitle.length > 0
                width: parent.width - 24
                skeleton: root.skeleton
                text: vm.program.subtitle.toLocaleUpperCase()
                textColor: Theme.primaryAccent
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 14
                font.weight: Font.Medium
                maximumLineCount: 1
            }
            Row {
                spacing: 12
                width: parent.width - 24
                Item {
                    visible: vm.program.authorImageUrl.length > 0
                    width: 45
                    height: 45
                    Rectangle { anchors.fill: parent; radius: 22.5; color: Theme.foreground }
                    Image {
                        id: authorImage
                        anchors.fill: parent
                        visible: false
                        source: vm.program.authorImageUrl
                        fillMode: Image.Stretch
                        asynchronous: true
                    }
                    OpacityMask {
                        anchors.fill: parent
                        visible: authorImage.status === Image.Ready
                        source: authorImage
                        maskSource: Rectangle { width: 45; height: 45; radius: 22.5 }
                    }
                }
                Column {
                    width: parent.width - (vm.program.authorImageUrl.length > 0 ? 57 : 0)
                    spacing: 2
                    SkeletonText {
                        objectName: "programName"
                        width: parent.width
                        skeleton: root.skeleton
                        text: vm.program.name
                        font.family: Theme.titleLarge.font.family
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    Text {
                        objectName: "programAuthor"
                        visible: vm.program.byText.length > 0
                        text: vm.program.byText
                        color: Theme.primaryAccent
                        font: Theme.bodyMedium.font
                    }
                }
            }
            SkeletonText {
                objectName: "programDescription"
                visible: vm.program.description.length > 0
                width: parent.width - 24
                skeleton: root.skeleton
                text: vm.program.description
                textColor: Theme.textAlpha
                font: Theme.bodyMedium.font
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
