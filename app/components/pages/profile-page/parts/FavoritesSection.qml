import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ProfilePage

// "Your Favorites": the routines the user marked, once loaded.
Column {
    id: root
    required property ProfilePageViewModel model

    objectName: "favoritesSection"
    spacing: Theme.spacing.s

    SectionHeaderRow {
        width: root.width
        title: Texts.app.profilePage.yourFavorites
        fontSize: 18
        TextLinkButton {
            objectName: "allFavoritesButton"
            text: Texts.app.profilePage.all
            trailingIcon: "navigate_next"
            onClicked: root.model.viewAllFavorites()
        }
    }
    RoutineCardSlider {
        objectName: "favoritesSlider"
        width: root.width
        visible: root.model.favorites.length > 0
        routines: root.model.favorites
    }
}
