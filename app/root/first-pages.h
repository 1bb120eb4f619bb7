#pragma once

#include <QList>
#include <QUrl>

namespace movara {

/// The home tab's page, by its address.
QUrl homePageUrl();

/// The pages a start shows first, by their address: the shell with its home tab for an account signed in,
/// the edition's landing page for none.
QList<QUrl> firstPages(bool signedIn, bool coachingPlatform);

} // namespace movara
