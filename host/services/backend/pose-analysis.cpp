#include "host/services/backend/pose-analysis.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace movara::host::pose {

using backend::Json;

namespace {

/// Below this a point counts as unseen, as the camera counter's primitives take it.
constexpr double kSeen = 0.5;
/// A joint that moves less than this over the set made no repetition.
constexpr double kLeastRange = 30;

enum Point { leftShoulder = 11, leftElbow = 13, leftWrist = 15, leftHip = 23, leftKnee = 25, leftAnkle = 27 };

/// The vertex and the two points that span a joint's angle, on the left side; the right side's point is the next.
struct JointPoints {
    const char *joint;
    int vertex;
    int from;
    int to;
};
constexpr std::array<JointPoints, 4> kJoints = {{{"knee", leftKnee, leftHip, leftAnkle},
                                                 {"elbow", leftElbow, leftShoulder, leftWrist},
                                                 {"hip", leftHip, leftShoulder, leftKnee},
                                                 {"shoulder", leftShoulder, leftElbow, leftHip}}};

/// The bones drawn over a snapshot, as the camera's skeleton draws them.
constexpr std::array<std::pair<int, int>, 12> kBones = {{{11, 13}, {13, 15}, {12, 14}, {14, 16}, {11, 12}, {11, 23},
                                                         {12, 24}, {23, 24}, {23, 25}, {25, 27}, {24, 26}, {26, 28}}};

const JointPoints *jointPoints(const std::string &joint)
{
    for (const JointPoints &points : kJoints)
        if (joint == points.joint)
            return &points;
    return nullptr;
}

std::optional<double> number(const Json &config, const char *key)
{
    const auto it = config.find(key);
    return it != config.end() && it->is_number() ? std::optional<double>(it->get<double>()) : std::nullopt;
}

/// Each angle as the median of it and its seen neighbours: a single misread frame does not make a repetition.
std::vector<std::optional<double>> smoothed(const std::vector<std::optional<double>> &angles)
{
    std::vector<std::optional<double>> out(angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        if (!angles[i])
            continue;
        std::vector<double> near{*angles[i]};
        if (i > 0 && angles[i - 1])
            near.push_back(*angles[i - 1]);
        if (i + 1 < angles.size() && angles[i + 1])
            near.push_back(*angles[i + 1]);
        std::sort(near.begin(), near.end());
        out[i] = near.size() == 2 ? (near[0] + near[1]) / 2 : near[near.size() / 2];
    }
    return out;
}

struct Candidate {
    std::string joint;
    std::string side;
    std::vector<std::optional<double>> angles;
    size_t seen = 0;
    double range = 0;
};

Candidate candidate(const std::vector<AnalysedFrame> &frames, const std::string &joint, const std::string &side)
{
    Candidate made{joint, side, {}, 0, 0};
    for (const AnalysedFrame &frame : frames)
        made.angles.push_back(frame.pose ? jointAngle(*frame.pose, joint, side) : std::nullopt);
    made.angles = smoothed(made.angles);
    double least = 360, most = 0;
    for (const std::optional<double> &angle : made.angles)
        if (angle) {
            ++made.seen;
            least = std::min(least, *angle);
            most = std::max(most, *angle);
        }
    made.range = made.seen > 0 ? most - least : 0;
    return made;
}

} // namespace

RepRule RepRule::fromConfig(const Json &config)
{
    RepRule rule;
    if (!config.is_object())
        return rule;
    if (const auto joint = config.find("trackingJoint"); joint != config.end() && joint->is_string() && jointPoints(*joint))
        rule.trackingJoint = joint->get<std::string>();
    rule.flexedThreshold = number(config, "flexedThreshold");
    rule.extendedThreshold = number(config, "extendedThreshold");
    rule.startsFlexed = config.value("startsFlexed", Json()) == true;
    return rule;
}

std::vector<int64_t> sampleTimes(int64_t durationMs, size_t most, int64_t closest)
{
    std::vector<int64_t> times;
    if (durationMs <= 0 || most == 0)
        return times;
    const int64_t step = std::max<int64_t>(std::max<int64_t>(closest, 1), (durationMs + int64_t(most) - 1) / int64_t(most));
    for (int64_t at = step / 2; at < durationMs && times.size() < most; at += step)
        times.push_back(at);
    return times;
}

double angleAt(const PoseLandmark &a, const PoseLandmark &b, const PoseLandmark &c)
{
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    return std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi;
}

std::optional<double> jointAngle(const DetectedPoseLandmarks &pose, const std::string &joint, const std::string &side)
{
    const JointPoints *points = jointPoints(joint);
    if (!points)
        return std::nullopt;
    const int shift = side == "left" ? 0 : 1;
    const PoseLandmark &vertex = pose.landmarks[size_t(points->vertex + shift)];
    const PoseLandmark &from = pose.landmarks[size_t(points->from + shift)];
    const PoseLandmark &to = pose.landmarks[size_t(points->to + shift)];
    if (vertex.visibility < kSeen || from.visibility < kSeen || to.visibility < kSeen)
        return std::nullopt;
    return angleAt(from, vertex, to);
}

RepAnalysis countReps(const std::vector<AnalysedFrame> &frames, const RepRule &rule)
{
    // The joint as the exercise names it, on the side seen better; without one, the joint and side that move the
    // most among those seen in at least half of the frames.
    std::vector<Candidate> candidates;
    for (const JointPoints &points : kJoints)
        if (!rule.trackingJoint || *rule.trackingJoint == points.joint)
            for (const char *side : {"left", "right"})
                candidates.push_back(candidate(frames, points.joint, side));
    const auto seenEnough = [&frames](const Candidate &c) { return c.seen * 2 >= frames.size() && c.seen > 0; };
    const Candidate *chosen = nullptr;
    for (const Candidate &c : candidates) {
        if (!chosen) {
            chosen = &c;
            continue;
        }
        const bool better = rule.trackingJoint
                                ? c.seen > chosen->seen
                                : (seenEnough(c) && !seenEnough(*chosen)) ||
                                      (seenEnough(c) == seenEnough(*chosen) && c.range > chosen->range);
        if (better)
            chosen = &c;
    }
    RepAnalysis analysis;
    if (!chosen)
        return analysis;
    analysis.joint = chosen->joint;
    analysis.side = chosen->side;
    analysis.angles = chosen->angles;

    double least = 360, most = 0;
    std::optional<double> first;
    for (const std::optional<double> &angle : chosen->angles)
        if (angle) {
            least = std::min(least, *angle);
            most = std::max(most, *angle);
            if (!first)
                first = angle;
        }
    if (!first)
        return analysis;
    double flexed = 0, extended = 0;
    bool restFlexed = rule.startsFlexed;
    if (rule.flexedThreshold && rule.extendedThreshold) {
        flexed = *rule.flexedThreshold;
        extended = *rule.extendedThreshold;
    } else {
        if (most - least < kLeastRange)
            return analysis;
        // The set starts at rest: the end of the range nearer to its first angle is the extended one.
        const bool restHigh = *first - least >= most - *first;
        const double third = (most - least) / 3;
        flexed = restHigh ? least + third : most - third;
        extended = restHigh ? most - third : least + third;
        restFlexed = false;
    }
    const bool flexedLow = flexed < extended;
    const auto inFlexed = [&](double angle) { return flexedLow ? angle <= flexed : angle >= flexed; };
    const auto inExtended = [&](double angle) { return flexedLow ? angle >= extended : angle <= extended; };
    const auto atRest = [&](double angle) { return restFlexed ? inFlexed(angle) : inExtended(angle); };
    const auto away = [&](double angle) { return restFlexed ? inExtended(angle) : inFlexed(angle); };
    // Farther from rest: lower for a joint that closes away from rest, higher for one that opens.
    const bool awayLow = restFlexed ? !flexedLow : flexedLow;

    // Rest, then away, then rest again is one repetition; its top is the rest frame farthest from the turn before
    // it, its bottom the frame of the turn.
    std::optional<RepEnd> top;
    std::optional<RepEnd> bottom;
    for (size_t i = 0; i < chosen->angles.size(); ++i) {
        if (!chosen->angles[i])
            continue;
        const double angle = *chosen->angles[i];
        if (bottom) {
            if (atRest(angle)) {
                analysis.reps.push_back({*top, *bottom});
                bottom.reset();
                top = RepEnd{i, angle};
            } else if (awayLow ? angle < bottom->angle : angle > bottom->angle) {
                bottom = RepEnd{i, angle};
            }
        } else if (top) {
            if (away(angle))
                bottom = RepEnd{i, angle};
            else if (atRest(angle) && (awayLow ? angle > top->angle : angle < top->angle))
                top = RepEnd{i, angle};
        } else if (atRest(angle)) {
            top = RepEnd{i, angle};
        }
    }
    return analysis;
}

Json landmarksJson(const DetectedPoseLandmarks &pose)
{
    const auto rounded = [](double value, double unit) { return std::round(value / unit) * unit; };
    Json out = Json::object();
    for (size_t i = 0; i < pose.landmarks.size(); ++i) {
        const PoseLandmark &point = pose.landmarks[i];
        out[kPoseLandmarkNames[i]] = Json::array(
            {rounded(point.x, 0.1), rounded(point.y, 0.1), rounded(point.z, 0.1), rounded(point.visibility, 0.01)});
    }
    return out;
}

QImage withSkeleton(const QImage &frame, const DetectedPoseLandmarks &pose)
{
    QImage drawn = frame.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(2.0, std::max(drawn.width(), drawn.height()) / 240.0);
    const auto at = [&pose](int point) { return QPointF(pose.landmarks[size_t(point)].x, pose.landmarks[size_t(point)].y); };
    const auto seen = [&pose](int point) { return pose.landmarks[size_t(point)].visibility >= kSeen; };
    painter.setPen(QPen(QColor(255, 255, 255, 217), width, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : kBones)
        if (seen(a) && seen(b))
            painter.drawLine(at(a), at(b));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int point = leftShoulder; point <= 28; ++point)
        if ((point <= 16 || point >= leftHip) && seen(point))
            painter.drawEllipse(at(point), width * 1.4, width * 1.4);
    painter.end();
    return drawn;
}

} // namespace movara::host::pose
