#pragma once

#include "components/pages/home-page/movara-start-page.view-model.h"

namespace movara {

/// The start page's invitations as the back end keeps them: followed in the documents, answered through the
/// server functions. The page's signedInUid says whose.
void useBackEndInvitations(MovaraStartPageViewModel::Services &services);

} // namespace movara
