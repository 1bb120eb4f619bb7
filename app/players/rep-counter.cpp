#include "players/rep-counter.h"

namespace movara {

int64_t RepCounter::update(const std::vector<double> &probabilities, double visibility)
{
    // Comparisons are written so that NaN passes both the visibility and the confidence check: the phantom
    // counts a NaN could cause are kept out where the features are normalised, not here.
    if (!(visibility < spec.smTrackingLostVis)) {
        lowVisFrames = 0;
        trackingLost = false;
    } else {
        ++lowVisFrames;
        if (lowVisFrames >= spec.smTrackingLostFrames) {
            trackingLost = true;
            candidate.reset();
            candidateFrames = 0;
            return count;
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < probabilities.size(); ++i)
        if (probabilities[i] > probabilities[best])
            best = i;
    const double confidence = probabilities.empty() ? 0.0 : probabilities[best];
    if (confidence < spec.smConfidenceThreshold) {
        candidate.reset();
        candidateFrames = 0;
        return count;
    }
    const std::string label = best == 0 ? "neutral" : "flexed";
    candidateFrames = candidate == label ? candidateFrames + 1 : 1;
    candidate = label;
    if (candidateFrames >= spec.smConsecutiveFrames) {
        if (label == "neutral")
            armed = true;
        if (label != phase) {
            const std::string previous = phase;
            phase = label;
            if (spec.edgeKind == "enter") {
                if (previous == "neutral" && label == "flexed" && armed)
                    ++count;
            } else if (previous == "flexed" && label == "neutral") {
                commitPending = true;
                commitFrames = 0;
            }
        }
    }
    if (commitPending) {
        if (phase == "neutral") {
            ++commitFrames;
            if (commitFrames < spec.smRepCommitFrames)
                return count;
            ++count;
        }
        commitPending = false;
        commitFrames = 0;
    }
    return count;
}

void RepCounter::reset()
{
    count = 0;
    phase = "neutral";
    trackingLost = false;
    candidate.reset();
    candidateFrames = 0;
    lowVisFrames = 0;
    commitPending = false;
    commitFrames = 0;
    armed = false;
}

} // namespace movara
