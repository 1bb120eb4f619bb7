#include "models/equipment-category.model.h"

namespace movara {

EquipmentCategory EquipmentCategory::fromDoc(const EquipmentCategoryDoc &doc, std::string_view languageCode)
{
    return EquipmentCategory{doc.titleFor(languageCode), doc.equipment, doc.optionalEquipment, doc.subtitles,
                             doc.questionnaireCategory};
}

} // namespace movara
