#pragma once

// The texts of the prescription inputs that several views share: the range checks' messages and the metric
// choices with their labels.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

namespace movara::prescriptionTexts {

/// The message of the range check for text; empty when it passes.
QString rangeError(const std::string &text, bool intensity = false);

/// The rep-range metrics in their order, as stored ("TM", "RM", "Reps", "Sec.") and as shown.
const QStringList &repRangeMetricValues();
QStringList repRangeMetricLabels();
/// The intensity metrics ("RIR", "RPE") and their labels.
const QStringList &intensityMetricValues();
QStringList intensityMetricLabels();
/// The entries of a metric dropdown: {label, value} with the choice's position as its value.
QVariantList metricItems(const QStringList &labels);
/// The label of a stored metric; empty for a value outside the choices.
QString repRangeMetricLabel(const std::string &metric);
QString intensityMetricLabel(const std::string &metric);

} // namespace movara::prescriptionTexts
