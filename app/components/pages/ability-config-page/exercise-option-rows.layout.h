#pragma once

#include <QFont>
#include <QSizeF>
#include <QVariantList>

namespace movara {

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

/// Whether every row of an exercise selection ("name", "chips" with their "text", "removable") takes the
/// height of its preview, with its texts `textWidth` wide: it offers no removal (whose button may stand
/// taller), its name stands on one line and its chips on one, and the two stay lower than the preview. Told
/// with room to spare on every side, so that a yes holds however the texts round their sizes; a no only
/// means the rows are made to learn their height.
bool rowsTakePreviewHeight(const QVariantList &rows, qreal textWidth, const OptionRowLook &look);

} // namespace movara
