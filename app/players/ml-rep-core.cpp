#include "players/ml-rep-core.h"

#include "utils/logging.h"
#include "utils/pose-features.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace movara {

namespace {

constexpr size_t kSideScoreFrames = 10;
constexpr size_t kFpsFrames = 30;
constexpr double kSideThreshold = 0.08;

const std::vector<double> kNeutral{1.0, 0.0};

std::string otherSide(const std::string &side)
{
    return side == "left" ? "right" : "left";
}

} // namespace

MlRepCore::MlRepCore(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

MlRepCore::~MlRepCore() = default;

QFuture<void> MlRepCore::setSpec(const MlRepModelSpec &spec)
{
    if (!m_spec || m_spec->cacheKey() != spec.cacheKey()) {
        m_spec = spec;
        m_specKey = spec.cacheKey();
        m_counter = std::make_unique<RepCounter>(spec);
        m_lags = lagFrames();
        const size_t width = spec.features.size() * (1 + spec.velocityScalesSec.size());
        m_window.reshape(static_cast<size_t>(std::max<int64_t>(spec.windowFrames, 0)), width);
        resetState();
    }
    return loadInterpreterFor(spec);
}

QFuture<void> MlRepCore::loadInterpreterFor(const MlRepModelSpec &spec)
{
    const std::string key = spec.cacheKey();
    if (m_interpreters.contains(key)) {
        m_loadError.reset();
        return QtFuture::makeReadyFuture();
    }
    QPointer<MlRepCore> guard(this);
    const auto failed = [guard, spec](const std::string &error) {
        if (guard)
            guard->m_loadError = spec.label + " model not loaded: " + error;
        log().warning("[MlRepCore] load " + spec.exerciseKey + " failed: " + error);
    };
    return m_services.bytes.ensureBytes(spec).then(
        QtFuture::Launch::Sync, [guard, spec, key, failed](QFuture<std::optional<QByteArray>> done) {
            if (!guard)
                return;
            try {
                const std::optional<QByteArray> bytes = done.result();
                if (!bytes) {
                    guard->m_loadError = spec.label + " model bytes unavailable";
                    log().warning("[MlRepCore] load " + spec.exerciseKey + " failed: bytes null");
                    return;
                }
                std::unique_ptr<IClassifierRunner> runner = guard->m_services.createRunner(*bytes);
                if (!runner)
                    throw std::runtime_error("no runner");
                // A model of another version than its model spec would fail on every window: it is refused here.
                const size_t width = spec.features.size() * (1 + spec.velocityScalesSec.size());
                if (const auto shape = runner->inputShape();
                    shape && (shape->first != static_cast<size_t>(spec.windowFrames) || shape->second != width))
                    throw std::runtime_error("the model takes [1, " + std::to_string(shape->first) + ", "
                                             + std::to_string(shape->second) + "], the model spec gives [1, "
                                             + std::to_string(spec.windowFrames) + ", " + std::to_string(width) + "]");
                // A load that raced a second one for the same model keeps the first runner.
                guard->m_interpreters.try_emplace(key, std::move(runner));
                guard->m_loadError.reset();
            } catch (const std::exception &e) {
                failed(e.what());
            }
        });
}

bool MlRepCore::hasInterpreter() const
{
    return m_spec && m_interpreters.contains(m_specKey);
}

void MlRepCore::dispose()
{
    m_interpreters.clear();
}

void MlRepCore::resetState()
{
    if (m_counter)
        m_counter->reset();
    m_baseHistory.clear();
    m_window.clear();
    m_sideScores.clear();
    m_frameTimes.clear();
    m_visibleSide.reset();
    m_sideScore = 0;
    m_lastProbs = kNeutral;
    m_lastBase.reset();
    m_lastBaseValid = false;
    m_ticks = 0;
    m_fps = 0;
    m_repCountedThisFrame = false;
    m_enteredFlexedThisFrame = false;
}

std::vector<int64_t> MlRepCore::lagFrames() const
{
    if (!m_spec)
        return {3, 15};
    std::vector<int64_t> lags;
    for (double scale : m_spec->velocityScalesSec)
        lags.push_back(static_cast<int64_t>(std::round(scale * m_spec->targetFps)));
    return lags;
}

void MlRepCore::processPose(const Pose *pose)
{
    m_repCountedThisFrame = false;
    m_enteredFlexedThisFrame = false;
    if (!m_spec || !m_counter)
        return;
    const int64_t countBefore = m_counter->count;
    const bool flexedBefore = m_counter->phase == "flexed";
    tick(pose);
    markFps();
    m_repCountedThisFrame = m_counter->count > countBefore;
    m_enteredFlexedThisFrame = m_counter->phase == "flexed" && !flexedBefore;
}

void MlRepCore::tick(const Pose *pose)
{
    const MlRepModelSpec &spec = *m_spec;
    if (pose)
        updateVisibleSide(*pose);
    std::optional<std::vector<double>> base = pose ? computeBase(*pose) : std::nullopt;
    bool valid = base.has_value();
    if (!base) {
        if (m_baseHistory.empty()) {
            m_lastBaseValid = false;
            m_lastBase.reset();
            return;
        }
        base = m_baseHistory.back();
    }
    const std::vector<int64_t> &lags = m_lags;
    const int64_t n = m_ticks;
    int64_t keep = spec.futureFrames + 1;
    for (int64_t lag : lags)
        keep = std::max(keep, lag + 1);
    keep = std::max<int64_t>(keep, 1);
    if (static_cast<int64_t>(m_baseHistory.size()) >= keep) {
        // The oldest entry's storage takes the new one, so a steady stream allocates nothing here.
        std::vector<double> recycled = std::move(m_baseHistory.front());
        m_baseHistory.pop_front();
        recycled.assign(base->begin(), base->end());
        m_baseHistory.push_back(std::move(recycled));
    } else {
        m_baseHistory.push_back(*base);
    }
    while (static_cast<int64_t>(m_baseHistory.size()) > keep)
        m_baseHistory.pop_front();
    m_ticks = n + 1;
    m_lastBase = base;
    m_lastBaseValid = valid;

    // The history holds the newest entries only: entry i of the whole set sits at i - dropped.
    const int64_t dropped = m_ticks - static_cast<int64_t>(m_baseHistory.size());
    m_input.assign(base->begin(), base->end());
    for (int64_t lag : lags) {
        // A negative lag (a broken spec) would look into the future: it compares the frame with itself.
        const int64_t earlierIndex = std::clamp<int64_t>(std::max<int64_t>(0, n - lag) - dropped, 0,
                                                         static_cast<int64_t>(m_baseHistory.size()) - 1);
        const std::vector<double> &earlier = m_baseHistory[static_cast<size_t>(earlierIndex)];
        for (size_t i = 0; i < base->size(); ++i)
            m_input.push_back((*base)[i] - earlier[i]);
    }
    if (spec.mean.size() < m_input.size() || spec.std.size() < m_input.size())
        throw std::runtime_error("mean and std are shorter than the input vector");
    for (size_t j = 0; j < m_input.size(); ++j)
        m_input[j] = (m_input[j] - spec.mean[j]) / divisor(j);

    m_window.push(m_input, valid);
    if (static_cast<int64_t>(m_window.size()) < spec.windowFrames)
        return;
    if (spec.pastFrames < 0 || spec.pastFrames >= spec.windowFrames)
        throw std::runtime_error("pastFrames must lie inside the window");

    const auto runner = m_interpreters.find(m_specKey);
    if (!m_window.valid(static_cast<size_t>(spec.pastFrames)) || runner == m_interpreters.end()) {
        m_lastProbs = kNeutral;
        m_counter->update(kNeutral, 0.0);
        return;
    }
    const std::array<double, 2> answer = runner->second->run(m_window.values(), m_window.size(), m_window.width());
    m_lastProbs.assign(answer.begin(), answer.end());
    if (m_lastProbs[1] > m_lastProbs[0] && !spec.flexedAngleGates.empty()) {
        const int64_t m = m_ticks - spec.futureFrames - 1;
        if (m >= 0 && vetoedByGates(m_baseHistory[static_cast<size_t>(m - dropped)]))
            m_lastProbs = kNeutral;
    }
    m_counter->update(m_lastProbs, 1.0);
}

double MlRepCore::divisor(size_t index)
{
    // A zero or non-finite divisor would hand inf or NaN to the model, and NaN passes the counter's checks:
    // such an entry is left unscaled instead, and the model spec is named once.
    const double value = m_spec->std[index];
    if (value != 0 && std::isfinite(value))
        return value;
    if (m_badDivisorsLogged.insert(m_specKey).second)
        log().warning("[MlRepCore] spec " + m_spec->exerciseKey + " has a zero or non-finite std entry; using 1");
    return 1.0;
}

bool MlRepCore::vetoedByGates(const std::vector<double> &base) const
{
    for (const auto &[name, bounds] : m_spec->flexedAngleGates) {
        const std::optional<size_t> index = featureIndexByName(name);
        if (!index || *index >= base.size())
            continue;
        // A missing bound is no bound; a NaN feature passes both comparisons and never vetoes.
        const double value = base[*index];
        const double lower = !bounds.empty() && bounds[0] ? *bounds[0] : -std::numeric_limits<double>::infinity();
        const double upper = bounds.size() >= 2 && bounds[1] ? *bounds[1] : std::numeric_limits<double>::infinity();
        if (value < lower || value > upper)
            return true;
    }
    return false;
}

std::optional<size_t> MlRepCore::featureIndexByName(const std::string &name) const
{
    for (size_t i = 0; i < m_spec->features.size(); ++i) {
        const FeatureRecipe &recipe = m_spec->features[i];
        const char *key = recipe.id == "angle_at" ? "b"
            : recipe.id == "distance_ratio" || recipe.id == "signed_projection" ? "num_to"
                                                                                 : nullptr;
        if (!key)
            continue;
        const auto found = recipe.args.find(key);
        if (found == recipe.args.end())
            continue;
        if (!found->is_string())
            throw std::runtime_error(std::string("feature argument \"") + key + "\" must be a text");
        if (found->get<std::string>() == name)
            return i;
    }
    return std::nullopt;
}

std::optional<std::vector<double>> MlRepCore::computeBase(const Pose &pose) const
{
    if (!m_visibleSide)
        return std::nullopt;
    const auto &primitives = featurePrimitives();
    std::vector<double> base;
    base.reserve(m_spec->features.size());
    for (const FeatureRecipe &recipe : m_spec->features) {
        const auto primitive = primitives.find(recipe.id);
        if (primitive == primitives.end()) {
            log().warning("[MlRepCore] unknown feature primitive: " + recipe.id);
            return std::nullopt;
        }
        std::optional<double> value = primitive->second(pose, *m_visibleSide, recipe.args, m_spec->minVisibility);
        if (!value)
            value = primitive->second(pose, otherSide(*m_visibleSide), recipe.args, m_spec->minVisibility);
        if (!value)
            return std::nullopt;
        base.push_back(*value);
    }
    return base;
}

void MlRepCore::updateVisibleSide(const Pose &pose)
{
    double sum = 0;
    int pairs = 0;
    const auto difference = [&pose, &sum, &pairs](PoseLandmarkType left, PoseLandmarkType right) {
        const PoseLandmark *l = pose.find(left);
        const PoseLandmark *r = pose.find(right);
        if (l && r) {
            sum += l->z - r->z;
            ++pairs;
        }
    };
    difference(PoseLandmarkType::leftHip, PoseLandmarkType::rightHip);
    difference(PoseLandmarkType::leftShoulder, PoseLandmarkType::rightShoulder);
    if (pairs == 0)
        return;
    m_sideScores.push_back(sum / pairs);
    while (m_sideScores.size() > kSideScoreFrames)
        m_sideScores.pop_front();
    double total = 0;
    for (double score : m_sideScores)
        total += score;
    m_sideScore = total / static_cast<double>(m_sideScores.size());
    if (std::fabs(m_sideScore) >= kSideThreshold)
        m_visibleSide = m_sideScore > 0 ? "right" : "left";
    else
        m_visibleSide.reset();
}

void MlRepCore::markFps()
{
    m_frameTimes.push_back(m_services.nowMicros());
    while (m_frameTimes.size() > kFpsFrames)
        m_frameTimes.pop_front();
    if (m_frameTimes.size() < 2)
        return;
    const double seconds = static_cast<double>(m_frameTimes.back() - m_frameTimes.front()) / 1'000'000.0;
    m_fps = seconds > 0 ? static_cast<double>(m_frameTimes.size() - 1) / seconds : 0;
}

} // namespace movara
