import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The three configuration list pages over a fixture program of three phases, one at a time.
Rectangle {
    id: root
    objectName: "abilityConfigListPreview"
    readonly property AbilityConfigListPreviewViewModel preview: AbilityConfigListPreviewViewModel {}
    color: Theme.background00

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: ["previewPhase", "previewCombined", "previewProgram"]
                delegate: Button {
                    required property string modelData
                    required property int index
                    objectName: modelData
                    text: ["AbilityConfigListPage", "CombinedAbilityConfigListPage", "ProgramConfigListPage"][index]
                    flat: true
                    onClicked: root.preview.open(index)
                }
            }
        }
        Loader {
            id: page
            objectName: "previewPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    function reload() {
        if (root.preview.page === null || root.preview.closed) {
            page.source = ""
            return
        }
        page.setSource(["AbilityConfigListPage.qml", "CombinedAbilityConfigListPage.qml",
                        "ProgramConfigListPage.qml"][root.preview.page.kind], { model: root.preview.page })
    }
    Connections {
        target: root.preview
        function onPageChanged() { root.reload() }
    }
    Component.onCompleted: root.reload()
}
