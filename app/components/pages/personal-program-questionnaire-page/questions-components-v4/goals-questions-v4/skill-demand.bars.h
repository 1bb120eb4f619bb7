#pragma once

#include <QString>
#include <QVariantList>

namespace movara::goals_questions_v4 {

/// "35%": a skill's share of one quality as a whole percent, cut rather than rounded.
QString skillDemandPercent(double share);

/// The balance, mobility and strength bars of a skill card, in that order: [{label, value, percent}].
QVariantList skillDemandBars(double balance, double mobility, double strength);

} // namespace movara::goals_questions_v4
