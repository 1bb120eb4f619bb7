#include "i18n/text-catalog.h"

#include <algorithm>

namespace movara {

std::optional<int> TextCatalog::find(QStringView key) const
{
    // The generator sorts the keys by UTF-16 code units, the order QStringView::compare uses.
    const auto less = [this](int id, QStringView k) { return QStringView(keys[id].key).compare(k) < 0; };
    const auto it = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), key, less);
    if (it == sortedKeys.end() || QStringView(keys[*it].key) != key)
        return std::nullopt;
    return *it;
}

} // namespace movara
