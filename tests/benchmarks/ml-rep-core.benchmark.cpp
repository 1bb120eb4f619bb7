// One camera frame through the learned repetition counter: side choice, features with two lags,
// normalisation, the 55-row window, Arm NN's inference and the counter step, beside Arm NN's inference of a
// window of the same shape alone. "armnn_us" is the bare inference, "ratio" the whole frame over it.
//
//   build-release/bin/ml_rep_core_benchmark      (a Release build gives the meaningful numbers)

#include "side-by-side.h"

#include "players/armnn-classifier-runner.h"
#include "players/ml-rep-core.h"

#include <armnn/ArmNN.hpp>
#include <armnnTfLiteParser/ITfLiteParser.hpp>

#include <QFile>

#include <chrono>
#include <cmath>
#include <numbers>

using namespace movara;

namespace {

QByteArray benchFile(const char *path)
{
    QFile file(QString::fromStdString(std::string(MOVARA_SOURCE_DIR) + "/" + path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class ReadyBytes : public IModelBytesSource {
public:
    QFuture<std::optional<QByteArray>> ensureBytes(const MlRepModelSpec &) override
    {
        return QtFuture::makeReadyFuture(std::optional<QByteArray>(benchFile("tests/benchmarks/data/squat-bench-55.tflite")));
    }
};

MlRepModelSpec benchSpec()
{
    const Json catalogue = Json::parse(benchFile("backend/catalogue/ml-rep-models.json").toStdString());
    Json spec = catalogue["models"][0];
    spec["exerciseKey"] = "squat-bench";
    spec["windowFrames"] = 55;
    spec["pastFrames"] = 40;
    spec["futureFrames"] = 14;
    return MlRepModelSpec::fromJson(spec);
}

Pose benchPose(int frame)
{
    const double knee = 130 + 45 * std::cos(frame * 2 * std::numbers::pi / 60);
    const double r = knee * std::numbers::pi / 180;
    Pose pose;
    for (const auto &[left, z] : {std::pair{true, -0.2}, std::pair{false, 0.2}}) {
        using L = PoseLandmarkType;
        pose.set({left ? L::leftKnee : L::rightKnee, 300, 320, z, 0.9});
        pose.set({left ? L::leftAnkle : L::rightAnkle, 300, 420, z, 0.9});
        pose.set({left ? L::leftHip : L::rightHip, 300 + 100 * std::sin(r), 320 + 100 * std::cos(r), z, 0.9});
        pose.set({left ? L::leftShoulder : L::rightShoulder, 320 + 100 * std::sin(r), 190 + 100 * std::cos(r), z, 0.9});
    }
    return pose;
}

/// Arm NN on its own: the same model, loaded and run exactly as its documentation shows.
class BareArmnn {
public:
    BareArmnn()
    {
        const QByteArray bytes = benchFile("tests/benchmarks/data/squat-bench-55.tflite");
        auto parser = armnnTfLiteParser::ITfLiteParser::Create();
        auto network = parser->CreateNetworkFromBinary(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        m_in = parser->GetNetworkInputBindingInfo(0, parser->GetSubgraphInputTensorNames(0)[0]);
        m_out = parser->GetNetworkOutputBindingInfo(0, parser->GetSubgraphOutputTensorNames(0)[0]);
        m_runtime = armnn::IRuntime::Create(armnn::IRuntime::CreationOptions());
        m_runtime->LoadNetwork(m_id, armnn::Optimize(*network, {armnn::Compute::CpuRef}, m_runtime->GetDeviceSpec()));
        m_input.assign(m_in.second.GetNumElements(), 0.25f);
    }
    size_t run()
    {
        float out[2];
        m_runtime->EnqueueWorkload(m_id, {{m_in.first, armnn::ConstTensor(m_in.second, m_input.data())}},
                                   {{m_out.first, armnn::Tensor(m_out.second, out)}});
        return out[0] + out[1] > 0.5f ? 2 : 0;
    }

private:
    armnnTfLiteParser::BindingPointInfo m_in, m_out;
    armnn::IRuntimePtr m_runtime{nullptr, nullptr};
    armnn::NetworkId m_id = 0;
    std::vector<float> m_input;
};

void CoreFrame(benchmark::State &state)
{
    ReadyBytes bytes;
    MlRepCore core({bytes, createArmnnClassifierRunner, [] {
                        return std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                            .count();
                    }});
    core.setSpec(benchSpec());
    std::vector<Pose> poses;
    for (int i = 0; i < 120; ++i)
        poses.push_back(benchPose(i));
    for (int i = 0; i < 60; ++i)
        core.processPose(&poses[static_cast<size_t>(i)]);
    if (!core.hasInterpreter())
        state.SkipWithError("the model did not load");
    BareArmnn bare;
    size_t frame = 60;
    bench::sideBySide(
        state, "armnn_us", 1e6,
        [&] {
            core.processPose(&poses[frame++ % poses.size()]);
            return core.lastProbs().size();
        },
        [&] { return bare.run(); }, "the two inferences disagree");
}
BENCHMARK(CoreFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
