#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExercisePreset;
class PersonalRecord;
class PersonalRecords;
class ProgressionPersonalRecords;

namespace statistics {

/// The card of a preset's personal records: for a weighted preset the heaviest weight, the best estimated
/// one-repetition maximum, averages and volumes with the detailed records by rep range and weight; for a
/// preset with progressions the hardest progression reached and the best of every progression, by side and
/// band. Texts are in the user's display unit.
class PersonalRecordOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// {label, value, unit, subtitle, highlighted, fullWidth}.
    Q_PROPERTY(QVariantList heroTiles READ heroTiles NOTIFY changed)
    /// {label, value, hint}.
    Q_PROPERTY(QVariantList secondaryStats READ secondaryStats NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(QString bestPerProgressionText READ bestPerProgressionText CONSTANT)
    /// {title, best, sessionTotal}.
    Q_PROPERTY(QVariantList progressionRows READ progressionRows NOTIFY changed)
    /// {label, value, detail}.
    Q_PROPERTY(QVariantList repRangeRows READ repRangeRows NOTIFY changed)
    /// {weight, reps, side}.
    Q_PROPERTY(QVariantList repsAtWeightRows READ repsAtWeightRows NOTIFY changed)
public:
    /// A progression's row as the keys name it.
    struct ProgressionRow {
        std::optional<std::string> band;
        bool isStatic = false;
        std::string name;
        int order = -1;
        const ProgressionPersonalRecords *pr = nullptr;
        std::optional<std::string> side;
    };
    struct RepsAtWeightRow {
        const PersonalRecord *record = nullptr;
        std::optional<std::string> side;
        double weightKg = 0;
    };
    struct RepRangeRow {
        QString label;
        const PersonalRecord *record = nullptr;
    };

    using QObject::QObject;

    /// Reads the preset and its records again; without either the card is not shown.
    void setRecords(const ExercisePreset *preset, const PersonalRecords *records);

    bool shown() const { return m_shown; }
    QString title() const;
    QVariantList heroTiles() const { return m_heroTiles; }
    QVariantList secondaryStats() const { return m_secondaryStats; }
    bool hasDetails() const { return !m_repRangeRows.isEmpty() || !m_repsAtWeightRows.isEmpty(); }
    QString bestPerProgressionText() const;
    QVariantList progressionRows() const { return m_progressionRows; }
    QVariantList repRangeRows() const { return m_repRangeRows; }
    QVariantList repsAtWeightRows() const { return m_repsAtWeightRows; }

    static std::vector<RepRangeRow> e1rmRepRangeRows(const PersonalRecords &records);
    static std::vector<RepsAtWeightRow> topRepsAtWeight(const PersonalRecords &records);
    static std::vector<ProgressionRow> perProgressionRows(const PersonalRecords &records, const ExercisePreset &preset);
    /// "43s", "2m", "1m 15s".
    static QString formatSeconds(double seconds);
    /// The display text of a band by its wire name.
    static QString bandDisplay(const std::string &wireName);
    /// A kilogram value in the display unit, and with the unit joined to it.
    static QString weightText(double kilograms);
    static QString weightWithUnit(double kilograms);
    /// The row's title: its name, then its side and band after " · ".
    static QString progressionTitle(const ProgressionRow &row);

signals:
    void changed();

private:
    bool m_shown = false;
    QVariantList m_heroTiles;
    QVariantList m_secondaryStats;
    QVariantList m_progressionRows;
    QVariantList m_repRangeRows;
    QVariantList m_repsAtWeightRows;
};

} // namespace statistics
} // namespace movara
