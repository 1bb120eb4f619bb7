import QtQuick
import Movara.Shared
import Movara.ContentCards

// One content reference of a message in its kind's own card: a routine, a schedule, an exercise preset or
// a lecture, loaded by its id; any other kind, and an item that cannot be found, as the plain card.
Item {
    id: root
    // "id", "contentType", "name", "description", "label", "icon", "color" and "referenceKind".
    required property var attachment

    readonly property string referenceKind: root.attachment.referenceKind

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    ContentReferenceViewModel {
        id: reference
        kind: root.referenceKind
        referenceId: root.referenceKind.length > 0 ? root.attachment.id : ""
    }

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.referenceKind.length === 0 || reference.state === ContentReferenceViewModel.NotFound
                         ? generic : own
    }
    Component {
        id: generic
        GenericContentCard { attachment: root.attachment }
    }
    Component {
        id: own
        ContentReferenceCard { kind: root.referenceKind; referenceId: root.attachment.id }
    }
}
