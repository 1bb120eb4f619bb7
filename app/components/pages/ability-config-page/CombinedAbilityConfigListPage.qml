import QtQuick

// The configuration list page over every phase's ability configuration at once.
ConfigListFrame {
    objectName: "combinedAbilityConfigListPage"
}
