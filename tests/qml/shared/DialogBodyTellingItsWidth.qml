import QtQuick

// A dialog body that, as a page shown in a dialog does, tells its view model each width it is given.
Item {
    id: body
    required property QtObject model
    implicitWidth: 320
    implicitHeight: 200
    onWidthChanged: body.model.widthSeen = body.width
}
