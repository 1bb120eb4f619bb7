#include "blocs/unfinished-workout-text.h"

#include "models/workout-thread.model.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace movara {

namespace {

/// A text no field of a workout holds: it starts with a NUL character, which JSON writes escaped, and ends
/// in random digits, so a user's note typed to look like it is written differently.
const std::string &samplesMarker()
{
    static const std::string marker = [] {
        std::string text("\0movara-samples-", 16);
        for (int i = 0; i < 4; ++i)
            text += std::to_string(QRandomGenerator::global()->generate());
        return text;
    }();
    return marker;
}

} // namespace

std::string UnfinishedWorkoutText::write(WorkoutThread &thread)
{
    if (!thread.workout || !thread.workout->dataPoints || thread.workout->dataPoints->empty()) {
        m_written.clear();
        m_text.clear();
        return thread.toJson().dump();
    }
    std::vector<FtmsWorkoutDataPoint> &points = *thread.workout->dataPoints;
    if (m_written.size() > points.size() || !std::equal(m_written.begin(), m_written.end(), points.begin())) {
        m_written.clear();
        m_text.clear();
    }
    for (size_t i = m_written.size(); i < points.size(); ++i) {
        if (i > 0)
            m_text += ',';
        m_text += points[i].toJson().dump();
        m_written.push_back(points[i]);
    }

    // The other fields are converted with an empty sample list standing in, so that the samples' key keeps
    // its place; its value is then a marker, replaced in the text by the kept samples.
    std::vector<FtmsWorkoutDataPoint> lent = std::exchange(points, {});
    Json record = thread.toJson();
    points = std::move(lent);
    record["workout"]["dataPoints"] = samplesMarker();
    std::string text = record.dump();
    const std::string quotedMarker = Json(samplesMarker()).dump();
    const size_t at = text.find(quotedMarker);
    if (at == std::string::npos)
        return thread.toJson().dump();
    text.replace(at, quotedMarker.size(), "[" + m_text + "]");
    return text;
}

} // namespace movara
