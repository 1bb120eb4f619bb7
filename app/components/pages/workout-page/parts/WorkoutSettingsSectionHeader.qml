import QtQuick
import Movara.Shared

// The title that opens a section of the workout settings.
Text {
    leftPadding: Theme.spacing.l
    topPadding: Theme.spacing.m
    font: Theme.titleSmall.font
    color: Theme.primaryAccent
}
