import QtQuick
import Movara.CreateRoutinePage

// One row of the editable exercise list by its kind: a base exercise as the full exercise card or, in a
// narrow list, as a compact box; a superset or an alternatives group as its header card; a gap as the
// list's `gapForm`. Only the form shown is made, of plain items placed by hand: a list makes one of these
// for every row in view, and the row is this loader itself; the list makes the forms once for all rows.
Loader {
    id: root
    required property string rowKind
    required property string name
    required property string kindLabel
    required property var exercise
    required property var setCountOverwrite
    required property bool isCompact
    required property bool expanded
    required property string helpText
    // A base exercise whose full card shows more than its name and chips: the card is made with its extras.
    required property bool hasExtras
    // A copy under the pointer or inside a gap: no controls work, and it is tinted.
    property bool isPreview: false
    property bool canDelete: !root.isPreview
    // What a gap row shows, if anything (a gap row without it is only its height); the list gives it.
    property Component gapForm: null
    // The forms of the other kinds, which the list makes once.
    required property DragListForms forms

    signal editRequested()
    signal deleteRequested()
    signal toggleRequested()
    signal reorderHintRequested()

    sourceComponent: root.rowKind === "gap" ? root.gapForm
                                            : root.rowKind === "base" ? (root.isCompact ? root.forms.compactBase
                                                                                        : root.hasExtras ? root.forms.fullBaseWithExtras
                                                                                                         : root.forms.fullBase)
                                                                      : root.forms.groupHeader
}
