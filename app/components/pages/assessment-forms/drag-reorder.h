#pragma once

#include <optional>

namespace movara::assessments {

/// A move of a row held by the pointer: the slot it goes into, and the target a move is asked with,
/// counted before the row is taken out (as a drop reports it), so that moving down goes past the slot's row.
struct DragMove {
    int slot;
    int target;
};

/// Where the row at index of a list of count rows, step apart, goes while the pointer holds it with its
/// upper edge at top: into the slot its middle is nearest to. None when it stays, or there is no such row.
std::optional<DragMove> dragMoveOf(int index, int count, double top, double step);

} // namespace movara::assessments
