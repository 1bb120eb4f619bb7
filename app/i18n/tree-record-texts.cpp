#include "i18n/tree-record-texts.h"

#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"

namespace movara {

std::string TreeRecordTexts::text(std::string_view dottedKey) const
{
    const QString key = QString::fromUtf8(dottedKey.data(), qsizetype(dottedKey.size()));
    const std::optional<TextValue> value = m_settings.currentTree()[key];
    if (const QString *plain = value ? std::get_if<QString>(&*value) : nullptr)
        return plain->toStdString();
    return std::string(dottedKey);
}

} // namespace movara
