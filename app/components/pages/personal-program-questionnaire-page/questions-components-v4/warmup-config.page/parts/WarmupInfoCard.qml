import QtQuick
import Movara.Shared
import Movara.Texts

// What the warm-up switches do, above the configurations.
InfoCardWithIcon {
    objectName: "warmupInfoCard"
    icon: "info_outline"
    text: Texts.routine.warmupConfig.infoSubtitle
}
