#pragma once

#include "models/json.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "players/replay-camera.service.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test_support {

/// The squat model the catalogue ships, its file and the recording of ten squats filmed for it, read from
/// the source tree.
struct ShippedSquat {
    /// The shipped catalogue with the squat first, so that it is the default model.
    std::vector<MlRepModelSpec> specs;
    QByteArray modelBytes;
    std::shared_ptr<const PoseRecording> recording;

    static QByteArray read(const std::string &sourceDir, const char *path)
    {
        QFile file(QString::fromStdString(sourceDir + "/" + path));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + path);
        return file.readAll();
    }

    static ShippedSquat load(const std::string &sourceDir)
    {
        ShippedSquat shipped;
        const Json catalogue = Json::parse(read(sourceDir, "backend/catalogue/ml-rep-models.json").toStdString());
        for (const Json &model : catalogue["models"])
            shipped.specs.push_back(MlRepModelSpec::fromJson(model));
        const auto squat = std::find_if(shipped.specs.begin(), shipped.specs.end(),
                                        [](const MlRepModelSpec &spec) { return spec.exerciseKey == "squat"; });
        if (squat == shipped.specs.end())
            throw std::runtime_error("the catalogue ships no squat model");
        std::rotate(shipped.specs.begin(), squat, squat + 1);
        shipped.modelBytes = read(sourceDir, "backend/catalogue/ml-rep-models/squat-1.tflite");
        shipped.recording = std::make_shared<const PoseRecording>(
            PoseRecording::load(QString::fromStdString(sourceDir + "/tools/ml-rep-models/recordings/squats-10.json")));
        return shipped;
    }
};

} // namespace movara::test_support
