#include "components/pages/organization/affiliate-months.h"

#include "i18n/translations.generated.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace movara::organization::affiliate {

namespace {

// The month names the overview shows in every language.
const std::array<const char *, 12> kAffiliateMonthNames = {"January", "February", "March",     "April",   "May",
                                                           "June",    "July",     "August",    "September", "October",
                                                           "November", "December"};

bool affiliateWholeNumber(std::string_view text, int &value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int affiliateMonthIndex(const MonthKey &key)
{
    return key.year * 12 + key.month;
}

std::optional<double> affiliateNumber(const Json &entry, const char *field)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto found = entry.find(field);
    if (found == entry.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

} // namespace

std::optional<MonthKey> parseMonthKey(const std::string &key)
{
    const auto hash = key.find('#');
    if (hash == std::string::npos)
        return std::nullopt;
    MonthKey parsed;
    if (!affiliateWholeNumber(std::string_view(key).substr(0, hash), parsed.month) ||
        !affiliateWholeNumber(std::string_view(key).substr(hash + 1), parsed.year) || parsed.month < 0 || parsed.month > 11)
        return std::nullopt;
    return parsed;
}

std::vector<MonthRow> orderedMonthlyRevenue(const AffiliateStatus &status)
{
    struct Stored {
        MonthKey key;
        const Json *entry;
    };
    std::vector<Stored> stored;
    if (status.monthlyRevenue)
        for (const auto &[text, entry] : *status.monthlyRevenue)
            if (const auto key = parseMonthKey(text))
                stored.push_back({*key, &entry});
    std::sort(stored.begin(), stored.end(),
              [](const Stored &a, const Stored &b) { return affiliateMonthIndex(a.key) > affiliateMonthIndex(b.key); });
    const auto rowOf = [](const MonthKey &key) {
        MonthRow row;
        row.key = key;
        row.monthName = QString::fromLatin1(kAffiliateMonthNames[size_t(key.month)]);
        row.yearText = QString::number(key.year);
        return row;
    };
    std::vector<MonthRow> rows;
    for (size_t i = 0; i < stored.size(); ++i) {
        const Stored &month = stored[i];
        // Two keys for one month (a leading zero) give one row.
        if (!rows.empty() && rows.back().key == month.key)
            continue;
        if (!rows.empty())
            for (int gap = affiliateMonthIndex(rows.back().key) - 1; gap > affiliateMonthIndex(month.key); --gap)
                rows.push_back(rowOf(MonthKey{gap % 12, gap / 12}));
        MonthRow row = rowOf(month.key);
        const double share = affiliateNumber(*month.entry, "affiliateShare").value_or(status.affiliateShare.value_or(0.0));
        row.amount = affiliateNumber(*month.entry, "revenue").value_or(0.0) / 100.0 * share;
        const auto paid = month.entry->is_object() ? month.entry->find("paid") : month.entry->end();
        row.paid = month.entry->is_object() && paid != month.entry->end() && paid->is_boolean() && paid->get<bool>();
        rows.push_back(row);
    }
    return rows;
}

QString amountText(double amount)
{
    return QString::number(amount, 'f', 2) + QLatin1Char(' ') + Texts::instance().organization()->affiliate()->currency();
}

} // namespace movara::organization::affiliate
