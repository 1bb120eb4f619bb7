#include "components/content-cards/program-preview.view-model.h"

#include "components/content-cards/content-cards.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

void ProgramPreviewViewModel::setProgramId(const QString &id)
{
    if (id == m_programId)
        return;
    m_programId = id;
    emit programIdChanged();
}

void ProgramPreviewViewModel::componentComplete()
{
    if (m_programId.isEmpty())
        return;
    const std::string id = m_programId.toStdString();
    whenDone(
        this, ContentCards::current().getProgram(id),
        [this](std::optional<Program> program) {
            if (!program)
                return;
            m_program = ProgramRecord(std::make_shared<const Program>(std::move(*program)));
            emit programChanged();
        },
        [id](const std::exception &error) { log().warning("Program " + id + " for a card could not be loaded: " + error.what()); });
}

void ProgramPreviewViewModel::open()
{
    ContentCards::current().openProgram(m_program);
}

} // namespace movara
