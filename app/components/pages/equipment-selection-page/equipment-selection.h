#pragma once

#include "utils/values.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace movara::equipment_selection {

/// One titled category of an edition's picker: the tiles always shown, the tiles shown only while the
/// category is expanded, and the subtitles of the shown tiles by position.
struct EquipmentCategorieDefinition {
    /// A key under "questionnaire.equipment.equipmentSelection"; empty for a category without title.
    std::string titleKey;
    std::vector<std::string> shown;
    std::vector<std::string> more;
    std::vector<std::optional<std::string>> subtitles;
};

/// The picker of the edition: Ravelin's, Varesco's, the mobility edition's, and Quillon's for every other.
const std::vector<EquipmentCategorieDefinition> &getEquipmentSelection(MovaraAppId edition);

/// One tile for a name: {name, title (the name in the current language), picture, imageUrl (the catalogue
/// product's preview picture, empty for none), selected, subtitle, and for equipment that holds other
/// equipment subEquipment ("3 Sub-Equipment"), includesTitle and includes ([{name, picture}]), else empty}.
QVariantMap equipmentTile(const std::string &name, const std::vector<std::string> &selection,
                          const std::optional<std::string> &subtitle = std::nullopt);

/// A category card: {title, items, moreItems, showMore ("Show more (3)"), showLess}; no tile of the more
/// items carries a subtitle.
QVariantMap equipmentCategorieCard(const QString &title, const std::vector<std::string> &shown,
                                   const std::vector<std::string> &more, const std::vector<std::string> &selection,
                                   const std::vector<std::optional<std::string>> &subtitles = {});

/// Every category of the edition's picker as cards.
QVariantList equipmentSelectionCards(MovaraAppId edition, const std::vector<std::string> &selection);

std::vector<std::string> toNames(const QStringList &names);
QStringList toStringList(const std::vector<std::string> &names);

} // namespace movara::equipment_selection
