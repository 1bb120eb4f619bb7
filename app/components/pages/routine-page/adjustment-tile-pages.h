#pragma once

#include <QString>
#include <QUrl>

#include <string>

namespace movara {

/// The page a program adjustment tile opens: a question page (or one of the adjustments' own pages) by its
/// address; none for a key that is no tile's.
struct AdjustmentTilePage {
    QUrl source;
    /// Whether the page is framed with a title bar of the tile's title; a page with a bar of its own is not.
    bool showAppBar = true;
    /// Whether leaving it asks about volumes set by hand first (the schedule and duration questions).
    bool checksManualVolume = false;
    /// The duration question's two options: a separate duration and the supersets with reduced rest.
    bool withDurationOptions = false;
};

/// The page of the tile `key` (an `adjustmentTile` key); the mobility edition asks its own schedule question.
AdjustmentTilePage adjustmentTilePage(const std::string &key, bool mobilityEdition);

} // namespace movara
