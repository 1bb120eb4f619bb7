#pragma once

// A whole text tree of one locale, made from the App's catalog, for the tests that read it.

#include "i18n/text-modules.h"
#include "i18n/translations.generated.h"

#include <memory>

namespace movara::test {

inline std::unique_ptr<Translations> localeTree(AppLocale locale)
{
    const TextCatalog &catalog = textCatalog();
    return std::unique_ptr<Translations>(static_cast<Translations *>(catalog.makeRoot(catalog, locale).release()));
}

} // namespace movara::test
