#include "models/equipment-category.model.h"

#include "models/services/model-services.h"

namespace movara {

EquipmentCategory EquipmentCategory::fromDoc(const EquipmentCategoryDoc &doc)
{
    // Before a locale is chosen no code matches, and the German title stands in.
    return EquipmentCategory{doc.titleFor(services::currentLanguageCode().value_or("")), doc.equipment, doc.optionalEquipment, doc.subtitles,
                             doc.questionnaireCategory};
}

} // namespace movara
