#pragma once

#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara::anatomy {

/// One chip of the full-screen figures' trained or stretched block.
struct AnatomyMuscleChip {
    QString text;
    /// In the block's primary list; otherwise it is only in the secondary one.
    bool primary = false;
    bool operator==(const AnatomyMuscleChip &) const = default;
};
/// One chip per distinct name of the primary list followed by the secondary one, in first-occurrence order;
/// the text is the name's display name when `translated` and the text tree has one, else the name as stored.
std::vector<AnatomyMuscleChip> anatomyMuscleChips(const QStringList &primary, const QStringList &secondary,
                                                  bool translated);

/// The close-up cards for the lists, as AnatomyDocuments::detailCards gives them.
QVariantList anatomyDetailCards(const MuscleGroupLists &lists, bool female, bool dark);

/// What the static muscle views show, for QML: the coloured documents of the drawings, the regions of the
/// close-up cards with their muscles, the legend colours and the male or female choice.
class AnatomyDocuments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// The full-body front or back drawing coloured for the four lists.
    Q_INVOKABLE QString fullBody(bool back, const QStringList &primary, const QStringList &secondary,
                                 const QStringList &primaryStretched, const QStringList &secondaryStretched, bool female,
                                 bool dark) const;
    /// The close-up drawing of a region of the cards ("TORSO_FRONT", ...) coloured for the four lists.
    Q_INVOKABLE QString closeUp(const QString &view, const QStringList &primary, const QStringList &secondary,
                                const QStringList &primaryStretched, const QStringList &secondaryStretched, bool female,
                                bool dark) const;
    /// The height of the full-body drawing at the width, in the drawing's proportions.
    Q_INVOKABLE double drawingHeight(bool back, bool female, double width) const;
    /// The legend's four colours: primarily trained, secondarily trained, primarily and secondarily stretched.
    Q_INVOKABLE QVariantList legendColors(bool dark) const;
    /// The close-up cards for the four lists, one per region of getRelevantView in its order: maps with
    /// "view", "document" (the coloured drawing) and "muscles" (maps with "text" and "color", most involved
    /// first).
    Q_INVOKABLE QVariantList detailCards(const QStringList &primary, const QStringList &secondary,
                                         const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                         bool female, bool dark) const;
    /// Only the coloured drawings of detailCards, for cards shown without their muscle lists.
    Q_INVOKABLE QStringList detailDocuments(const QStringList &primary, const QStringList &secondary,
                                            const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                            bool female, bool dark) const;
    /// What a preset's tags show, for the preset in its JSON form: "showMuscleFigure", the four lists
    /// ("primary", "secondary", "primaryStretched", "secondaryStretched") and "chips" (equipment, abilities,
    /// then the fallback); nothing for a value that is no preset.
    Q_INVOKABLE QVariantMap presetTags(const QString &presetJson) const;
    /// The chips of a block as maps with "text" and "primary".
    Q_INVOKABLE QVariantList muscleChips(const QStringList &primary, const QStringList &secondary,
                                         bool translated) const;
    /// Female drawings for the override (a bool, or nothing for the signed-in user's gender).
    Q_INVOKABLE bool useFemaleAssets(const QVariant &femaleOverride) const;
};

} // namespace movara::anatomy
