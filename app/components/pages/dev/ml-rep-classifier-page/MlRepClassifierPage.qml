import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PoseEstimation
import Movara.MlRepClassifierPage

// The developer page that runs a repetition model live on its own camera: the picture with the skeleton of
// the model's landmarks, the stats panel over it and the reset and refresh buttons below.
Rectangle {
    id: root
    required property MlRepClassifierPageViewModel model
    objectName: "mlRepClassifierPage"
    color: root.model.pageColor

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: root.model.pageColor
        Material.foreground: root.model.textColor
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "classifierBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: root.model.textColor }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "classifierTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.appBarTitle.font
                color: root.model.textColor
            }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            ClassifierMenuButton {
                objectName: "exerciseSwitcher"
                iconName: "fitness_center"
                tip: Texts.devTools.mlRepClassifier.switchExercise
                color: root.model.textColor
                entries: root.model.exerciseMenu
                onChosen: (index) => root.model.chooseExercise(index)
            }
            ClassifierMenuButton {
                objectName: "poseModelSwitcher"
                iconName: "speed"
                tip: Texts.devTools.mlRepClassifier.poseModel
                color: root.model.textColor
                entries: [{ text: Texts.devTools.mlRepClassifier.baseModel, checked: !root.model.accuratePoseModel },
                          { text: Texts.devTools.mlRepClassifier.accurateModel, checked: root.model.accuratePoseModel }]
                onChosen: (index) => root.model.choosePoseModel(index === 1)
            }
            ToolButton {
                objectName: "flipCamera"
                ToolTip.visible: hovered
                ToolTip.text: Texts.devTools.mlRepClassifier.flipCamera
                contentItem: MaterialIcon { name: "cameraswitch"; color: root.model.textColor }
                onClicked: root.model.flipCamera()
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Text {
            objectName: "initializingCamera"
            anchors.centerIn: parent
            visible: !root.model.cameraReady
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.model.cameraText
            font: Theme.bodyMedium.font
            color: root.model.textColor
        }

        Rectangle {
            objectName: "classifierCameraBox"
            visible: root.model.cameraReady
            anchors.centerIn: parent
            width: Math.min(body.width, body.height * root.model.aspectRatio)
            height: width / root.model.aspectRatio
            color: root.model.frameColor

            MlRepClassifierPainter {
                objectName: "classifierPainter"
                anchors.fill: parent
                visible: root.model.showsOverlay
                poses: root.model.poses
                imageSize: root.model.imageSize
                imageRotation: root.model.imageRotation
                lensDirection: root.model.lensDirection
                chain: root.model.chain
                minVisibility: root.model.minVisibility
            }
        }

        ClassifierStatsPanel {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            model: root.model
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 12
            KitFilledButton {
                objectName: "resetCounting"
                tonal: true
                enabled: root.model.canReset
                iconName: "refresh"
                text: Texts.devTools.mlRepClassifier.reset
                onClicked: root.model.reset()
            }
            KitFilledButton {
                objectName: "refreshCatalog"
                tonal: true
                iconName: "cloud_download"
                text: Texts.devTools.mlRepClassifier.refreshCatalog
                onClicked: root.model.refreshCatalog()
            }
        }
    }
}
