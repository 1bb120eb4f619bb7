import QtQuick
import Movara.Shared
import Movara.ContentCards

// The live card of one content reference: a placeholder while the item loads, the item's own card once
// found, the not-found box otherwise. Taps are the cards' own.
Item {
    id: root
    required property string kind
    required property string referenceId

    readonly property ContentReferenceViewModel model: vm
    readonly property bool framed: root.kind !== "article" || vm.state === ContentReferenceViewModel.NotFound

    implicitHeight: frame.implicitHeight

    ContentReferenceViewModel {
        id: vm
        kind: root.kind
        referenceId: root.referenceId
    }

    MyCard {
        id: frame
        width: root.width
        color: root.framed ? Theme.foreground : "transparent"
        implicitHeight: loader.item ? loader.item.implicitHeight : 0
        Loader {
            id: loader
            width: root.width
            sourceComponent: vm.state === ContentReferenceViewModel.NotFound ? notFound
                           : root.kind === "exercise" ? exercise
                           : root.kind === "workout" ? workout
                           : root.kind === "program" ? program : article
        }
    }

    Component {
        id: notFound
        NotFoundBox { objectName: "referenceNotFound"; text: vm.notFoundText }
    }
    Component {
        id: exercise
        PresetListItem {
            objectName: "referencePreset"
            preset: vm.state === ContentReferenceViewModel.Found ? vm.preset : ContentCards.presetSkeleton()
            color: vm.state === ContentReferenceViewModel.Found ? Theme.foreground : Theme.background10
        }
    }
    Component {
        id: workout
        RoutinePreviewItemHorizontal {
            objectName: "referenceRoutine"
            routine: vm.state === ContentReferenceViewModel.Found ? vm.routine : ContentCards.routineSkeleton()
            color: vm.state === ContentReferenceViewModel.Found ? Theme.foreground : Theme.background10
        }
    }
    Component {
        id: program
        Loader {
            sourceComponent: vm.state === ContentReferenceViewModel.Found ? programCard : programPlaceholder
            Component {
                id: programCard
                SchedulePreviewItemHorizontal { objectName: "referenceSchedule"; schedule: vm.schedule; color: Theme.foreground }
            }
            Component {
                id: programPlaceholder
                ProgramPlaceholder { objectName: "referenceSchedulePlaceholder" }
            }
        }
    }
    Component {
        id: article
        Loader {
            sourceComponent: vm.state === ContentReferenceViewModel.Found ? articleCard : articleSkeleton
            Component {
                id: articleCard
                ArticlePreviewItemHorizontal { objectName: "referenceArticle"; tutor: vm.article }
            }
            Component {
                id: articleSkeleton
                ArticlePreviewSkeleton { objectName: "referenceArticleSkeleton" }
            }
        }
    }
}
