#include "components/pages/home-page/start-page-invitations.h"

#include "api/firestore/business.h"
#include "api/functions.h"
#include "sdk/document-database.h"
#include "utils/logging.h"

#include <memory>

namespace movara {

void useBackEndInvitations(MovaraStartPageViewModel::Services &services)
{
    services.listenInvitations = [](const std::string &uid,
                                    std::function<void(MovaraStartPageViewModel::Invitations)> onInvitations) {
        std::shared_ptr<ListenerRegistration> listener = firestore::listenOrganizationInvitations(
            uid, std::move(onInvitations),
            [](const std::exception &error) { log().warning(std::string("Following the invitations failed: ") + error.what()); });
        return std::function<void()>([listener] {
            if (listener)
                listener->cancel();
        });
    };
    services.acceptInvitation = &functions::acceptInvitation;
    services.declineInvitation = &functions::declineInvitation;
}

} // namespace movara
