import QtQuick
import Movara.Shared

// "Save All Recordings To Gallery" under a finished workout that has recordings; nothing otherwise.
Item {
    id: root
    required property DownloadAllRecordingsViewModel model

    visible: root.model.shown
    implicitWidth: root.model.shown ? button.implicitWidth : 0
    implicitHeight: root.model.shown ? button.implicitHeight : 0

    CtaButtonNew {
        id: button
        objectName: "downloadAllRecordings"
        width: root.width
        tonal: true
        label: root.model.label
        backgroundColor: Theme.background10
        enabled: !root.model.busy
        onPressed: root.model.downloadAllRecordingsToGallery()
    }
}
