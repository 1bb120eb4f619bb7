#include "drag-reorder.h"

#include <algorithm>
#include <cmath>

namespace movara::assessments {

std::optional<DragMove> dragMoveOf(int index, int count, double top, double step)
{
    if (index < 0 || index >= count || !(step > 0) || !std::isfinite(top))
        return std::nullopt;
    const int slot = int(std::clamp(std::round(top / step), 0.0, double(count - 1)));
    if (slot == index)
        return std::nullopt;
    return DragMove{slot, slot > index ? slot + 1 : slot};
}

} // namespace movara::assessments
