#pragma once

#include "components/shared/cards/workout-generator-cta.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The workout generator card of an edition named by its value's name ("TOLVERN"), for looking at it in the
/// page preview; its button opens nothing.
class WorkoutGeneratorCtaGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString edition READ edition WRITE setEdition NOTIFY cardChanged)
    Q_PROPERTY(movara::WorkoutGeneratorCtaViewModel *card READ card NOTIFY cardChanged)
public:
    explicit WorkoutGeneratorCtaGalleryState(QObject *parent = nullptr);

    QString edition() const { return m_edition; }
    /// An unknown name shows the MOVARA edition's card.
    void setEdition(const QString &edition);
    WorkoutGeneratorCtaViewModel *card() const { return m_card; }

signals:
    void cardChanged();

private:
    QString m_edition;
    WorkoutGeneratorCtaViewModel *m_card = nullptr;
};

} // namespace movara
