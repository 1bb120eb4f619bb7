#include "i18n/tree-record-texts.h"

#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"

namespace movara {

namespace {

QString keyText(std::string_view dottedKey)
{
    return QString::fromUtf8(dottedKey.data(), qsizetype(dottedKey.size()));
}

} // namespace

std::string TreeRecordTexts::text(std::string_view dottedKey) const
{
    const std::optional<TextValue> value = m_settings.currentTree()[keyText(dottedKey)];
    if (const QString *plain = value ? std::get_if<QString>(&*value) : nullptr)
        return plain->toStdString();
    return std::string(dottedKey);
}

std::string TreeRecordTexts::text(std::string_view dottedKey, const Arguments &arguments) const
{
    const std::optional<TextValue> value = m_settings.currentTree()[keyText(dottedKey)];
    const TextFunction *function = value ? std::get_if<TextFunction>(&*value) : nullptr;
    if (!function)
        return std::string(dottedKey);
    QVariantMap args;
    for (const auto &[name, argument] : arguments)
        args.insert(QString::fromStdString(name), QString::fromStdString(argument));
    return (*function)(args).toStdString();
}

} // namespace movara
