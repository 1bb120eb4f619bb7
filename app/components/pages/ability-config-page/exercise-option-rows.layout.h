#pragma once

#include "components/pages/ability-config-page/selection-options.list-model.h"

#include <QFont>
#include <QSizeF>

#include <vector>

namespace movara {

class Theme;

/// Where an exercise option row places its parts: its preview `kPreviewSize` square `kEdge` from the left and
/// from the row's top and foot, the texts `kTextsGap` after it, the chips `kChipsGap` under the name and the
/// divider's pixel along the foot.
namespace optionRow {
constexpr qreal kEdge = 8;
constexpr qreal kPreviewSize = 90;
constexpr qreal kTextsGap = 12;
constexpr qreal kChipsGap = 4;
constexpr qreal kTextsLeft = kEdge + kPreviewSize + kTextsGap;
constexpr qreal kDivider = 1;
/// The chips' titles: the small body font's family at this pixel size.
constexpr int kChipPixelSize = 12;
} // namespace optionRow

/// What decides an exercise option row's height beside its preview: its name's font, its chips' title font
/// with the room a chip takes around its title (beside and above and below), the gap between the name and
/// the chips, and the preview's height.
struct OptionRowLook {
    QFont nameFont;
    QFont chipFont;
    QSizeF chipInsets;
    qreal textGap = 0;
    qreal previewHeight = 0;
};

/// Whether every row of an exercise selection (its name, its chips' "text" and whether it is removable)
/// takes the height of its preview, with its texts `textWidth` wide: it offers no removal (whose button may stand
/// taller), its name stands on one line and its chips on one, and the two stay lower than the preview. Told
/// with room to spare on every side, so that a yes holds however the texts round their sizes; a no only
/// means the rows are made to learn their height.
bool rowsTakePreviewHeight(const std::vector<SelectionOptionsListModel::Row> &rows, qreal textWidth,
                           const OptionRowLook &look);

/// The look an option row has in a theme (none: the default fonts).
OptionRowLook optionRowLook(const Theme *theme);

} // namespace movara
