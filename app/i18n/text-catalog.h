#pragma once

#include "i18n/app-locale.h"
#include "i18n/plural-rule.h"

#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace movara {

class TextTree;

/// What a leaf of the text tree is; entries of map and list leaves are plain texts under their own keys.
enum class TextKind { plain, parameterised, plural, rich };

/// How an argument of a text function is given and turned into text. A number drops the decimals of a whole
/// value ("3"); a real keeps one ("3.0").
enum class TextParamType { text, integer, number, real, count, span };

struct TextParam {
    const char *name;
    TextParamType type;
};

/// One dotted key of the tree, the same for every locale; its id is its position in table order.
struct TextKeyInfo {
    const char16_t *key;
    TextKind kind;
    int firstParam; ///< index into TextCatalog::params
    int paramCount;
};

/// A locale's text for one key: a template (plain, parameterised and rich texts) or plural forms. Both are
/// null when the locale lacks the key.
struct TextEntry {
    const char16_t *text;
    const PluralForms *plural;
};

/// Every text of one locale, indexed by key id.
struct LocaleTexts {
    std::span<const TextEntry> entries;
};

/// A generated text tree: its keys in table order, the parameters of its functions, its keys sorted for the
/// lookup by dotted key, the texts of each locale that has a data file, and the maker of its typed root.
struct TextCatalog {
    std::span<const TextKeyInfo> keys;
    std::span<const TextParam> params;
    std::span<const int> sortedKeys;
    std::array<const LocaleTexts *, kAppLocales.size()> locales;
    std::unique_ptr<TextTree> (*makeRoot)(const TextCatalog &catalog, AppLocale locale);
    /// Texts that a locale lacks, and takes from the base locale, carry kFallbackMark (debug builds).
    bool markFallbacks = false;

    std::span<const TextParam> paramsOf(int id) const { return params.subspan(keys[id].firstParam, keys[id].paramCount); }
    /// The id of a dotted key, compared exactly (case and blanks count).
    std::optional<int> find(QStringView key) const;
};

/// What starts a base-locale text that stands in for a missing translation, where the catalog marks them.
inline constexpr char16_t kFallbackMark[] = u"[en] ";

/// The App's own text tree, generated from the locale data files.
const TextCatalog &textCatalog();

} // namespace movara
