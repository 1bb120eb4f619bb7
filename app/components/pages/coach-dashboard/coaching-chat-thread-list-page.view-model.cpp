#include "components/pages/coach-dashboard/coaching-chat-thread-list-page.view-model.h"

#include "i18n/translations.generated.h"

namespace movara::coaching {

QString CoachingChatThreadListPageViewModel::threadListComesWith()
{
    return Texts::instance().coaching()->navigation()->laterPage(
        QStringLiteral("Conversations I: message threads, the thread list and the chat page"));
}

} // namespace movara::coaching
