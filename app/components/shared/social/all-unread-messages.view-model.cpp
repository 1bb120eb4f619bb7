#include "components/shared/social/all-unread-messages.view-model.h"

#include "blocs/message-thread.state.h"
#include "components/shared/social/messaging.singleton.h"
#include "utils/when-done.h"

namespace movara {

AllUnreadMessagesModel::AllUnreadMessagesModel(QObject *parent) : QObject(parent)
{
    connect(&Messaging::current(), &Messaging::threadsChanged, this, &AllUnreadMessagesModel::reload);
    reload();
}

void AllUnreadMessagesModel::reload()
{
    MessageThreadState *threads = Messaging::current().messageThreads();
    if (!threads)
        return;
    const int generation = ++m_generation;
    whenDone(this, threads->getAllUnreadCount(),
             [this, generation](int64_t unread) {
                 if (generation != m_generation || static_cast<int>(unread) == m_count)
                     return;
                 m_count = static_cast<int>(unread);
                 emit countChanged();
             },
             [](const std::exception &) {});
}

} // namespace movara
