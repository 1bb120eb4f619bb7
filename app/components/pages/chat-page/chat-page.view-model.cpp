#include "components/pages/chat-page/chat-page.view-model.h"

#include "blocs/chat-thread.state.h"

namespace movara {

ChatPageModel::ChatPageModel(std::unique_ptr<ChatThreadState> state, Parameters parameters, Services services, QObject *parent)
    : QObject(parent), m_owned(std::move(state)), m_state(m_owned.get()), m_parameters(std::move(parameters)),
      m_services(std::move(services))
{
}

ChatPageModel::ChatPageModel(ChatThreadState *state, Parameters parameters, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_parameters(std::move(parameters)), m_services(std::move(services))
{
}

ChatPageModel::~ChatPageModel() = default;

QObject *ChatPageModel::makeWorkoutLog(const QString &workoutId, QObject *parent)
{
    if (!m_services.makeWorkoutLog || workoutId.isEmpty())
        return nullptr;
    return m_services.makeWorkoutLog(workoutId.toStdString(), parent ? parent : this);
}

void ChatPageModel::close()
{
    if (m_services.close)
        m_services.close();
}

} // namespace movara
