#include "components/shared/anatomy-drawings/anatomy-svgs.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

namespace movara::anatomy {

namespace {

/// A drawing's fixed text pieces and the field whose colour follows each but the last.
struct DrawingPieces {
    QStringList pieces;
    std::vector<MuscleColorField> fields;
    /// The length of the pieces together, so that a document is made in one allocation.
    qsizetype length = 0;
};

const DrawingPieces &drawingPieces(const QString &drawing)
{
    // The pieces are fixed text: read once. Only the documents made from them are new at every call.
    static QHash<QString, DrawingPieces> read;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    if (const auto found = read.constFind(drawing); found != read.constEnd())
        return *found;
    DrawingPieces pieces;
    QFile file(QStringLiteral(":/qt/qml/Movara/Shared/anatomy-drawings/documents/") + drawing + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::invalid_argument("Unknown drawing: " + drawing.toStdString());
    const QJsonObject data = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue piece : data.value(QStringLiteral("pieces")).toArray()) {
        pieces.pieces << piece.toString();
        pieces.length += pieces.pieces.back().size();
    }
    for (const QJsonValue field : data.value(QStringLiteral("fields")).toArray())
        pieces.fields.push_back(muscleColorFieldNamed(field.toString().toStdString()).value_or(MuscleColorField::bodyBackground));
    return *read.insert(drawing, pieces);
}

const QStringList kRegionProbeOrder = {
    QStringLiteral("TORSO_FRONT"), QStringLiteral("TORSO_BACK"),       QStringLiteral("LEGS_FRONT"),
    QStringLiteral("LEGS_BACK"),   QStringLiteral("TRUNK_FRONT"),      QStringLiteral("LOWER_LEGS_FRONT"),
    QStringLiteral("LOWER_LEGS_BACK"), QStringLiteral("ARMS_FRONT"),
};

const MuscleGroupView *muscleGroupView(const QString &name)
{
    for (const MuscleGroupView &view : muscleGroupViews())
        if (view.name == name)
            return &view;
    return nullptr;
}

/// The list notation of a console line: [a, b].
QString listNotation(const QStringList &names)
{
    return u'[' + names.join(QStringLiteral(", ")) + u']';
}

} // namespace

QString anatomyDocument(const QString &drawing, const MuscleGroupColors &colors)
{
    const DrawingPieces &pieces = drawingPieces(drawing);
    // Each field's text once per document: a drawing fills most fields in several regions.
    std::array<QString, kMuscleColorFieldCount> hex;
    QString document;
    document.reserve(pieces.length + qsizetype(pieces.fields.size()) * 9);
    document += pieces.pieces.value(0);
    for (size_t i = 0; i < pieces.fields.size(); ++i) {
        QString &text = hex[static_cast<size_t>(pieces.fields[i])];
        if (text.isEmpty())
            text = colorToHexWithAlpha(colors.color(pieces.fields[i]));
        document += text;
        document += pieces.pieces.value(qsizetype(i) + 1);
    }
    return document;
}

int anatomyDocumentInsertionPoints(const QString &drawing)
{
    return static_cast<int>(drawingPieces(drawing).fields.size());
}

QString getSvgStringFrontMale(const MuscleGroupColors &colors) { return anatomyDocument(QStringLiteral("front-male"), colors); }
QString getSvgStringFrontFemale(const MuscleGroupColors &colors) { return anatomyDocument(QStringLiteral("front-female"), colors); }
QString getSvgStringBackMale(const MuscleGroupColors &colors) { return anatomyDocument(QStringLiteral("back-male"), colors); }
QString getSvgStringBackFemale(const MuscleGroupColors &colors) { return anatomyDocument(QStringLiteral("back-female"), colors); }

QString getSvgStringFront(const MuscleGroupColors &colors, bool female)
{
    return female ? getSvgStringFrontFemale(colors) : getSvgStringFrontMale(colors);
}

QString getSvgStringBack(const MuscleGroupColors &colors, bool female)
{
    return female ? getSvgStringBackFemale(colors) : getSvgStringBackMale(colors);
}

const std::vector<MuscleGroupView> &muscleGroupViews()
{
    static const std::vector<MuscleGroupView> views = {
        {QStringLiteral("TORSO_FRONT"),
         {"Lower Chest", "Upper Chest", "Chest", "Bicep", "Serratus", "Side Shoulder", "Front Shoulder", "Upper Traps",
          "Front Neck"}},
        {QStringLiteral("TORSO_BACK"),
         {"Rear Neck", "Upper Traps", "Middle Traps", "Trapezius", "Rear Shoulder", "Shoulder External Rotators",
          "External Rotators", "Lat", "Lower Back", "Quadratus Lumborum", "Tricep", "Back Extensors", "Subscapularis"}},
        {QStringLiteral("TRUNK_FRONT"), {"Hip Flexors", "Quadrizeps", "Abs", "Obliques"}},
        {QStringLiteral("LEGS_FRONT"), {"Quadrizeps", "Hip Flexors"}},
        {QStringLiteral("LEGS_BACK"),
         {"Hamstrings", "Gluteus", "Hip Adductors", "Hip Abductors", "Hip External Rotators", "Hip Internal Rotators"}},
        {QStringLiteral("LOWER_LEGS_FRONT"), {"Tibialis"}},
        {QStringLiteral("LOWER_LEGS_BACK"), {"Calf"}},
        {QStringLiteral("ARMS_FRONT"), {"Forearm Extensors", "Forearm Flexors"}},
    };
    return views;
}

QStringList getRelevantView(const MuscleGroupLists &lists, const std::function<void(const QString &)> &console)
{
    const QStringList joined = lists.joined();
    QStringList result;
    for (const QString &name : joined)
        for (const QString &region : kRegionProbeOrder)
            if (muscleGroupView(region)->muscleGroups.contains(name)) {
                if (!result.contains(region))
                    result << region;
                break;
            }
    if (result.isEmpty() && console)
        console(QStringLiteral("No views found for muscle groups: ") + listNotation(joined));
    return result;
}

QStringList regionMuscleList(const QString &view, const MuscleGroupLists &lists)
{
    const MuscleGroupView *region = muscleGroupView(view);
    if (!region)
        return {};
    const QStringList joined = lists.joined();
    QStringList names;
    for (const QString &name : region->muscleGroups)
        if (joined.contains(name))
            names << name;
    const std::array<const QStringList *, 4> levels = {&lists.primary, &lists.secondary, &lists.primaryStretched,
                                                       &lists.secondaryStretched};
    std::stable_sort(names.begin(), names.end(), [&levels](const QString &a, const QString &b) {
        for (const QStringList *level : levels) {
            const bool hasA = level->contains(a), hasB = level->contains(b);
            if (hasA != hasB)
                return hasA;
        }
        return false;
    });
    return names;
}

QString getSvgForView(const QString &view, const MuscleGroupColors &colors, bool female)
{
    if (!muscleGroupView(view))
        throw std::invalid_argument("Unknown view: " + view.toStdString());
    QString drawing = view.toLower().replace(u'_', u'-');
    return anatomyDocument(drawing + (female ? QStringLiteral("-female") : QStringLiteral("-male")), colors);
}

} // namespace movara::anatomy
