#include "components/shared/cards/workout-generator-cta-gallery.h"

namespace movara {

WorkoutGeneratorCtaGalleryState::WorkoutGeneratorCtaGalleryState(QObject *parent) : QObject(parent)
{
    setEdition(QStringLiteral("MOVARA"));
}

void WorkoutGeneratorCtaGalleryState::setEdition(const QString &edition)
{
    MovaraAppId id = MovaraAppId::MOVARA;
    for (const MovaraAppId candidate : {MovaraAppId::MOVARA, MovaraAppId::RAVELIN, MovaraAppId::QUILLON, MovaraAppId::BRISADE,
                                        MovaraAppId::HOLMGARD, MovaraAppId::VARESCO, MovaraAppId::TOLVERN,
                                        MovaraAppId::TORMUND, MovaraAppId::JORY5})
        if (edition == QLatin1String(editionName(candidate)))
            id = candidate;
    m_edition = QString::fromLatin1(editionName(id));
    WorkoutGeneratorCtaViewModel *previous = m_card;
    m_card = new WorkoutGeneratorCtaViewModel({.edition = id, .openGenerator = {}}, this);
    emit cardChanged();
    if (previous)
        previous->deleteLater();
}

} // namespace movara
