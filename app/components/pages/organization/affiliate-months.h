#pragma once

#include "models/affiliate-status.model.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace movara::organization::affiliate {

/// A month key of the revenue map: the month counted from 0 (January), "#" and the year.
struct MonthKey {
    int month = 0;
    int year = 0;
    bool operator==(const MonthKey &) const = default;
};
/// None for a key that is not two whole numbers around "#" with a month from 0 to 11.
std::optional<MonthKey> parseMonthKey(const std::string &key);

/// One row of the monthly overview.
struct MonthRow {
    MonthKey key;
    /// The month's name in English, as the overview shows it in every language.
    QString monthName;
    QString yearText;
    /// The partner's commission in currency units.
    double amount = 0;
    bool paid = false;
    bool operator==(const MonthRow &) const = default;
};

/// The months of the record's revenue map, newest first, with every month between two stored months
/// filled in at 0 and not paid; a month's commission is its revenue in cents over 100 times its own share,
/// else the record's, else 0. Keys that are no month are left out.
std::vector<MonthRow> orderedMonthlyRevenue(const AffiliateStatus &status);

/// The amount with exactly two decimals and the unit: "12.50 USD".
QString amountText(double amount);

} // namespace movara::organization::affiliate
