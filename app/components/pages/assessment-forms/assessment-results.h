#pragma once

// The cells of one row of the submitted forms and the rules of their table.

#include "components/shared/lists/list-row.h"
#include "models/json.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace movara::assessments {

inline constexpr int kResultsPageSize = 20;
inline constexpr int kResultsSearchDelayMs = 500;

/// The title, "Untitled Assessment" when it is absent or empty.
QString resultTitle(const Json &submission);
/// "name - email" of those that are present; empty with neither.
QString resultContact(const Json &submission);
/// "submittedBy", else "completedBy"; none with neither.
std::optional<std::string> resultSubmitter(const Json &submission);
/// "dd.MM.yyyy" of "submittedAt", empty without one.
QString resultDate(const Json &submission);

/// One row of the table: the title with the contact line under it, the submitter's label (a custom cell
/// naming the user id), the date. The row keeps its map for the row's actions (moved in when given as one).
ListRow resultRow(Json submission);

/// The user id of a row's Submitted By cell; none when the row has no submitter.
std::optional<std::string> submitterOfCells(const QVariantList &cells);
/// Writes the label of its user ({name, letter, found}) into the row's Submitted By cell; whether it changed.
bool relabelSubmitter(QVariantList &cells, const std::function<QVariantMap(const std::string &uid)> &label);

} // namespace movara::assessments
