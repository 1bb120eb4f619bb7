#pragma once

#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "models/pose-estimation/pose.model.h"
#include "players/classifier-runner.h"
#include "players/rep-counter.h"
#include "players/window-ring.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

/// Where the core gets a model's bytes: none when they cannot be had (the reason is logged there).
class IModelBytesSource {
public:
    virtual ~IModelBytesSource() = default;
    virtual QFuture<std::optional<QByteArray>> ensureBytes(const MlRepModelSpec &spec) = 0;
};

/// Counts the repetitions of one exercise in a stream of poses: picks the side facing the camera, builds the
/// spec's feature vector with its lag differences, normalises it, keeps a sliding window, runs the two-class
/// classifier over it, vetoes implausible "flexed" answers with the model spec's angle gates, and steps the
/// counter. Everything runs on the event loop.
class MlRepCore : public QObject {
public:
    struct Services {
        IModelBytesSource &bytes;
        ClassifierFactory createRunner;
        /// Microseconds of a steady clock, for the measured frame rate.
        std::function<int64_t()> nowMicros;
    };

    explicit MlRepCore(Services services, QObject *parent = nullptr);
    ~MlRepCore() override;

    /// Makes the model spec current (a new counter and a reset) when its cache key differs, at once; settles after
    /// the model's load attempt.
    QFuture<void> setSpec(const MlRepModelSpec &spec);
    QFuture<void> loadInterpreterFor(const MlRepModelSpec &spec);
    /// One frame; none is a frame in which nobody was found. A broken spec fails with an exception.
    void processPose(const Pose *pose);
    void resetState();
    void dispose();
    bool hasInterpreter() const;
    /// Lag lengths in frames: each velocity scale times the target rate, halves away from zero.
    std::vector<int64_t> lagFrames() const;

    const std::optional<MlRepModelSpec> &spec() const { return m_spec; }
    RepCounter *counter() const { return m_counter.get(); }
    const std::optional<std::string> &loadError() const { return m_loadError; }
    double sideScore() const { return m_sideScore; }
    const std::optional<std::string> &visibleSide() const { return m_visibleSide; }
    const std::vector<double> &lastProbs() const { return m_lastProbs; }
    const std::optional<std::vector<double>> &lastBase() const { return m_lastBase; }
    bool lastBaseValid() const { return m_lastBaseValid; }
    double fps() const { return m_fps; }
    int64_t ticks() const { return m_ticks; }
    size_t windowRows() const { return m_window.size(); }
    bool repCountedThisFrame() const { return m_repCountedThisFrame; }
    bool enteredFlexedThisFrame() const { return m_enteredFlexedThisFrame; }

private:
    void tick(const Pose *pose);
    void markFps();
    std::optional<std::vector<double>> computeBase(const Pose &pose) const;
    void updateVisibleSide(const Pose &pose);
    bool vetoedByGates(const std::vector<double> &base) const;
    std::optional<size_t> featureIndexByName(const std::string &name) const;
    double divisor(size_t index);

    Services m_services;
    std::map<std::string, std::unique_ptr<IClassifierRunner>> m_interpreters;
    std::optional<MlRepModelSpec> m_spec;
    std::unique_ptr<RepCounter> m_counter;
    std::optional<std::string> m_loadError;
    std::deque<double> m_sideScores;
    double m_sideScore = 0;
    std::optional<std::string> m_visibleSide;
    // Only the newest entries are ever read (the longest lag or the gate row back); m_ticks counts them all.
    std::deque<std::vector<double>> m_baseHistory;
    WindowRing m_window;
    /// The row being built this frame; kept so that its storage is reused.
    std::vector<double> m_input;
    /// The current spec's cache key and lag lengths, worked out once per spec rather than per frame.
    std::string m_specKey;
    std::vector<int64_t> m_lags;
    std::vector<double> m_lastProbs{1.0, 0.0};
    std::optional<std::vector<double>> m_lastBase;
    bool m_lastBaseValid = false;
    double m_fps = 0;
    int64_t m_ticks = 0;
    bool m_repCountedThisFrame = false;
    bool m_enteredFlexedThisFrame = false;
    std::deque<int64_t> m_frameTimes;
    /// Specs whose unusable divisors were already logged, by cache key.
    std::set<std::string> m_badDivisorsLogged;
};

} // namespace movara
