#pragma once

#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string_view>

namespace movara {

/// A routine as its card shows it: the texts ready to draw, and the record itself for the pages it opens.
class RoutineRecord {
    Q_GADGET
    QML_VALUE_TYPE(routineRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl CONSTANT)
    /// The last change (else the creation) as "dd.MM.yyyy HH:mm" in local time; empty without either.
    Q_PROPERTY(QString lastChangeText MEMBER lastChangeText CONSTANT)
    Q_PROPERTY(QStringList assignedUserIds MEMBER assignedUserIds CONSTANT)
    Q_PROPERTY(bool isSkeleton MEMBER isSkeleton CONSTANT)
public:
    RoutineRecord() = default;
    explicit RoutineRecord(std::shared_ptr<const Routine> routine);

    bool isValid() const { return m_routine != nullptr; }
    const std::shared_ptr<const Routine> &routine() const { return m_routine; }
    bool operator==(const RoutineRecord &other) const { return m_routine == other.m_routine; }

    QString id, name, subtitle, description, thumbnailUrl, lastChangeText;
    QStringList assignedUserIds;
    bool isSkeleton = false;

private:
    std::shared_ptr<const Routine> m_routine;
};

/// A program as its cards show it.
class ProgramRecord {
    Q_GADGET
    QML_VALUE_TYPE(programRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    /// The Markdown description when there is one, else the plain one.
    Q_PROPERTY(QString markdownText MEMBER markdownText CONSTANT)
    Q_PROPERTY(QString mediaUrl MEMBER mediaUrl CONSTANT)
    Q_PROPERTY(QString mediaType MEMBER mediaType CONSTANT)
    Q_PROPERTY(bool isPublic MEMBER isPublic CONSTANT)
    /// "1 schedule", "3 schedules"; empty for none, and the badge is left out.
    Q_PROPERTY(QString schedulesText MEMBER schedulesText CONSTANT)
    Q_PROPERTY(QString lecturesText MEMBER lecturesText CONSTANT)
    Q_PROPERTY(bool hasAuthor MEMBER hasAuthor CONSTANT)
    Q_PROPERTY(QString authorImageUrl MEMBER authorImageUrl CONSTANT)
    /// "By " and the author's title; empty when the author has no title, so no bare "By " is shown.
    Q_PROPERTY(QString byText MEMBER byText CONSTANT)
    Q_PROPERTY(bool isSkeleton MEMBER isSkeleton CONSTANT)
public:
    ProgramRecord() = default;
    explicit ProgramRecord(std::shared_ptr<const Program> program);

    bool isValid() const { return m_program != nullptr; }
    const std::shared_ptr<const Program> &program() const { return m_program; }
    bool operator==(const ProgramRecord &other) const { return m_program == other.m_program; }

    QString id, name, subtitle, description, markdownText, mediaUrl, mediaType, schedulesText, lecturesText,
        authorImageUrl, byText;
    bool isPublic = false;
    bool hasAuthor = false;
    bool isSkeleton = false;

private:
    std::shared_ptr<const Program> m_program;
};

/// An exercise preset as its list row shows it.
class PresetRecord {
    Q_GADGET
    QML_VALUE_TYPE(presetRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// The animated preview, else the thumbnail, else an image preview; empty for none.
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString imageType MEMBER imageType CONSTANT)
    /// The number of progressions for the progressions line; -1 leaves the line out.
    Q_PROPERTY(int progressionCount MEMBER progressionCount CONSTANT)
    /// The form cues without their Markdown; empty for none.
    Q_PROPERTY(QString formCuesText MEMBER formCuesText CONSTANT)
    /// The names of the equipment the exercise needs, and of the equipment it can use; empty for none.
    Q_PROPERTY(QStringList equipment MEMBER equipment CONSTANT)
    Q_PROPERTY(QStringList optionalEquipment MEMBER optionalEquipment CONSTANT)
    /// The same names as tiles, [{name, picture}], made only when a view reads them.
    Q_PROPERTY(QVariantList equipmentTiles READ equipmentTiles CONSTANT)
    Q_PROPERTY(QVariantList optionalEquipmentTiles READ optionalEquipmentTiles CONSTANT)
    /// The whole preset as JSON text, for the views that read it as such (its tags).
    Q_PROPERTY(QString json MEMBER json CONSTANT)
    Q_PROPERTY(bool isSkeleton MEMBER isSkeleton CONSTANT)
public:
    PresetRecord() = default;
    explicit PresetRecord(std::shared_ptr<const ExercisePreset> preset);

    bool isValid() const { return m_preset != nullptr; }
    const std::shared_ptr<const ExercisePreset> &preset() const { return m_preset; }
    bool operator==(const PresetRecord &other) const { return m_preset == other.m_preset; }
    QVariantList equipmentTiles() const;
    QVariantList optionalEquipmentTiles() const;

    QString id, name, imageUrl, imageType, formCuesText, json;
    QStringList equipment, optionalEquipment;
    int progressionCount = -1;
    bool isSkeleton = false;

private:
    std::shared_ptr<const ExercisePreset> m_preset;
};

namespace contentcards {

/// The count in the App's language by the counted text's key ("1 schedule", "3 lectures"); empty for none.
QString countBadgeText(size_t count, std::string_view key);

} // namespace contentcards

} // namespace movara
