#pragma once

#include <QList>
#include <QUrl>

#include <optional>

namespace movara {

/// The home tab's page, by its address.
QUrl homePageUrl();

/// The pages a start shows first, by their address: the shell with its home tab for an account signed in,
/// the edition's landing page for none.
QList<QUrl> firstPages(bool signedIn, bool coachingPlatform);

/// Whether the last start began with an account signed in, as it noted; none before the first start.
std::optional<bool> lastStartSignedIn();
/// Notes whether this start began with an account signed in, so that the next one reads its first pages
/// ahead, before the back end has answered.
void noteStartSignedIn(bool signedIn);

/// The pages a signed-in user opens most from the first ones, in the order they are likely wanted: the
/// athlete's day cards, log, statistics and program pages, and for a coach the workspace with a client's page
/// first. They are read in the background once the App has settled (PageWarmUp).
QList<QUrl> nextPages(bool coach);

} // namespace movara
