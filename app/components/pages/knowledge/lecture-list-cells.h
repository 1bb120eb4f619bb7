#pragma once

#include "components/shared/lists/list-row.h"
#include "models/tutor.model.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace movara::knowledge {

/// The lecture table's creation date: whole 24-hour periods between t and now give "Today", "Yesterday",
/// "<d> days ago" up to six days, then the local date as day/month/year without leading zeros.
QString formatLectureDate(int64_t nowMs, int64_t epochMs);
/// The leading cell: the media icon, and the thumbnail picture ("picture") when there is one.
QVariant lectureLeading(const Tutor &lecture);
/// The type column's chip: the media type in upper case, "TEXT" without one.
QVariantMap lectureTypeChip(const Tutor &lecture);
/// The cells of a lecture's row: title (with the compact availability line on narrow windows), type chip,
/// creation date ("-" when absent) and availability.
QVariantList lectureCells(const Tutor &lecture, bool narrowWindow, int64_t nowMs);
/// A row of the lecture table: its cells as above, the leading cell, and the lecture itself as the row's item.
ListRow lectureRow(const Tutor &lecture, bool narrowWindow, int64_t nowMs);
/// Whether the row's cells are those of a narrow window.
bool hasNarrowCells(const ListRow &row);

} // namespace movara::knowledge
