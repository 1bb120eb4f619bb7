import QtQuick
import Movara.Texts
import Movara.ContentCards

// The button that opens the editor of a new routine.
CreateContentButton {
    title: Texts.app.contentPage.createYourOwnWorkout
    onTapped: ContentLinks.openCreateRoutine()
}
