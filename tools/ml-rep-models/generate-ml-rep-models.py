#!/usr/bin/python3
"""Writes the repetition models of the built-in catalogue, the catalogue itself and the squat recording.

Each model is a real two-class classifier in the TensorFlow Lite format: RESHAPE flattens the window,
FULLY_CONNECTED with fixed weights reads one normalised feature (the first, a joint angle) of the labelled
row, and SOFTMAX turns the two logits into the "neutral" and "flexed" probabilities. The outputs are known in
closed form, which is what the tests check. The recording is a side view of a figure doing ten squats at
30 frames per second, then standing still.

Usage: generate-ml-rep-models.py --root <checkout>   (needs flatc and python3-flatbuffers)
"""
import argparse
import hashlib
import json
import math
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Logit slope: probabilities are softmax([k*z, -k*z]) for the normalised angle z.
SLOPE = 3.0

SQUAT_FEATURES = [
    {"id": "angle_at", "args": {"a": "hip", "b": "knee", "c": "ankle"}},
    {"id": "angle_at", "args": {"a": "shoulder", "b": "hip", "c": "knee"}},
    {"id": "distance_ratio", "args": {"num_from": "hip", "num_to": "ankle", "den_from": "shoulder", "den_to": "hip"}},
]
PUSHUP_FEATURES = [
    {"id": "angle_at", "args": {"a": "shoulder", "b": "elbow", "c": "wrist"}},
    {"id": "angle_at", "args": {"a": "shoulder", "b": "hip", "c": "ankle"}},
]


def spec(key, label, ability, version, features, mean, std, window, past, future, gates):
    return {
        "exerciseKey": key, "label": label, "abilityKey": ability, "version": version,
        "modelSource": "network", "modelFile": f"{key}-{version}.tflite",
        "mean": mean, "std": std, "windowFrames": window, "pastFrames": past, "futureFrames": future,
        "targetFps": 30.0, "velocityScalesSec": [0.1, 0.5], "edgeKind": "exit",
        "smConfidenceThreshold": 0.6, "smConsecutiveFrames": 3, "smTrackingLostVis": 0.5,
        "smTrackingLostFrames": 15, "smRepCommitFrames": 3, "minVisibility": 0.5,
        "flexedAngleGates": gates, "features": features, "isEnabled": True, "isPreview": False,
    }


SPECS = [
    spec("squat", "Squat", "legs_squat", "1", SQUAT_FEATURES,
         [130.0, 140.0, 1.5] + [0.0] * 6, [20.0, 25.0, 0.5] + [10.0, 10.0, 0.2] * 2, 30, 20, 9,
         {"knee": [None, 150.0]}),
    spec("push_up", "Push-up", "upper_push", "1", PUSHUP_FEATURES,
         [120.0, 170.0] + [0.0] * 4, [25.0, 15.0] + [10.0, 10.0] * 2, 30, 20, 9,
         {"elbow": [None, 150.0]}),
]
# Routes by catalogue exercise id and by ability (the part after the last "_" of a main ability).
ROUTES = {"catalogue-full-body-foundations-ff-1": "squat", "catalogue-twelve-minute-emom-em-3": "squat", "squat": "squat", "catalogue-bodyweight-rep-challenge-rc-2": "push_up", "horizontal-push": "push_up"}
# A 55-row window over the squat features, for the benchmark only.
BENCH = dict(name="squat-bench-55.tflite", window=55, past=40, width=9)


def compile_schema(out_dir):
    subprocess.run(["flatc", "--python", "-o", out_dir, os.path.join(HERE, "tflite-subset.fbs")], check=True)
    sys.path.insert(0, out_dir)


def float_bytes(values):
    import struct
    return struct.pack("<%df" % len(values), *values)


def build_model(window, width, past):
    import flatbuffers
    from tflite import (Buffer, FullyConnectedOptions, Model, Operator, OperatorCode, ReshapeOptions,
                        SoftmaxOptions, SubGraph, Tensor)
    from tflite.BuiltinOperator import BuiltinOperator
    from tflite.BuiltinOptions import BuiltinOptions
    from tflite.TensorType import TensorType

    flat = window * width
    watched = past * width  # the first feature of the labelled row
    weights = [0.0] * (2 * flat)
    weights[watched] = SLOPE            # "neutral" grows with the angle
    weights[flat + watched] = -SLOPE    # "flexed" grows as the joint bends
    bias = [0.0, 0.0]

    b = flatbuffers.Builder(4096)

    def vector_int(start, values):
        start(b, len(values))
        for v in reversed(values):
            b.PrependInt32(v)
        return b.EndVector()

    def vector_off(start, offsets):
        start(b, len(offsets))
        for o in reversed(offsets):
            b.PrependUOffsetTRelative(o)
        return b.EndVector()

    def buffer(data):
        if data is None:
            Buffer.Start(b)
            return Buffer.End(b)
        b.StartVector(1, len(data), 16)
        for byte in reversed(data):
            b.PrependUint8(byte)
        vec = b.EndVector()
        Buffer.Start(b)
        Buffer.AddData(b, vec)
        return Buffer.End(b)

    buffers = [buffer(None), buffer(None), buffer(float_bytes(weights)), buffer(float_bytes(bias)), buffer(None),
               buffer(None), buffer(None)]

    def tensor(shape, buf, name):
        n = b.CreateString(name)
        s = vector_int(Tensor.StartShapeVector, shape)
        Tensor.Start(b)
        Tensor.AddShape(b, s)
        Tensor.AddType(b, TensorType.FLOAT32)
        Tensor.AddBuffer(b, buf)
        Tensor.AddName(b, n)
        return Tensor.End(b)

    tensors = [tensor([1, window, width], 1, "window"), tensor([2, flat], 2, "weights"), tensor([2], 3, "bias"),
               tensor([1, flat], 4, "flat"), tensor([1, 2], 5, "logits"), tensor([1, 2], 6, "probabilities")]

    new_shape = vector_int(ReshapeOptions.StartNewShapeVector, [1, flat])
    ReshapeOptions.Start(b)
    ReshapeOptions.AddNewShape(b, new_shape)
    reshape_options = ReshapeOptions.End(b)
    FullyConnectedOptions.Start(b)
    fc_options = FullyConnectedOptions.End(b)
    SoftmaxOptions.Start(b)
    SoftmaxOptions.AddBeta(b, 1.0)
    softmax_options = SoftmaxOptions.End(b)

    def operator(code, inputs, outputs, options_type, options):
        i = vector_int(Operator.StartInputsVector, inputs)
        o = vector_int(Operator.StartOutputsVector, outputs)
        Operator.Start(b)
        Operator.AddOpcodeIndex(b, code)
        Operator.AddInputs(b, i)
        Operator.AddOutputs(b, o)
        Operator.AddBuiltinOptionsType(b, options_type)
        Operator.AddBuiltinOptions(b, options)
        return Operator.End(b)

    operators = [operator(0, [0], [3], BuiltinOptions.ReshapeOptions, reshape_options),
                 operator(1, [3, 1, 2], [4], BuiltinOptions.FullyConnectedOptions, fc_options),
                 operator(2, [4], [5], BuiltinOptions.SoftmaxOptions, softmax_options)]

    codes = []
    for code in (BuiltinOperator.RESHAPE, BuiltinOperator.FULLY_CONNECTED, BuiltinOperator.SOFTMAX):
        OperatorCode.Start(b)
        OperatorCode.AddBuiltinCode(b, code)
        OperatorCode.AddVersion(b, 1)
        codes.append(OperatorCode.End(b))

    name = b.CreateString("main")
    t = vector_off(SubGraph.StartTensorsVector, tensors)
    i = vector_int(SubGraph.StartInputsVector, [0])
    o = vector_int(SubGraph.StartOutputsVector, [5])
    ops = vector_off(SubGraph.StartOperatorsVector, operators)
    SubGraph.Start(b)
    SubGraph.AddTensors(b, t)
    SubGraph.AddInputs(b, i)
    SubGraph.AddOutputs(b, o)
    SubGraph.AddOperators(b, ops)
    SubGraph.AddName(b, name)
    subgraph = SubGraph.End(b)

    description = b.CreateString("two-class repetition classifier")
    c = vector_off(Model.StartOperatorCodesVector, codes)
    s = vector_off(Model.StartSubgraphsVector, [subgraph])
    bufs = vector_off(Model.StartBuffersVector, buffers)
    Model.Start(b)
    Model.AddVersion(b, 3)
    Model.AddOperatorCodes(b, c)
    Model.AddSubgraphs(b, s)
    Model.AddDescription(b, description)
    Model.AddBuffers(b, bufs)
    b.Finish(Model.End(b), file_identifier=b"TFL3")
    return bytes(b.Output())


def squat_recording():
    """Ten squats of two seconds each after one second of standing, then nine seconds standing still."""
    rng = random.Random(159)
    fps, period, reps = 30, 2.0, 10
    frames = []
    total = int((1.0 + reps * period + 9.0) * fps)
    ankle = (300.0, 420.0)
    for n in range(total):
        t = n / fps - 1.0
        depth = 0.5 - 0.5 * math.cos(2 * math.pi * t / period) if 0 <= t < reps * period else 0.0
        shin_tilt = math.radians(35 * depth)
        knee_angle = math.radians(175 - 95 * depth)
        hip_angle = math.radians(175 - 100 * depth)
        knee = (ankle[0] + 100 * math.sin(shin_tilt), ankle[1] - 100 * math.cos(shin_tilt))
        down = math.atan2(math.cos(shin_tilt), -math.sin(shin_tilt))
        to_hip = down + knee_angle
        hip = (knee[0] + 100 * math.cos(to_hip), knee[1] + 100 * math.sin(to_hip))
        to_shoulder = to_hip + math.pi - hip_angle
        shoulder = (hip[0] + 130 * math.cos(to_shoulder), hip[1] + 130 * math.sin(to_shoulder))
        elbow = (shoulder[0] + 45, shoulder[1] + 15)
        wrist = (elbow[0] + 45, elbow[1] - 5)
        nose = (shoulder[0] + 12, shoulder[1] - 45)
        joints = {"shoulder": shoulder, "elbow": elbow, "wrist": wrist, "hip": hip, "knee": knee, "ankle": ankle}
        pose = {"nose": [round(nose[0], 1), round(nose[1], 1), 0.0, 0.9]}
        for side, dx, z, likelihood in (("left", 0.0, -0.2, 0.95), ("right", 6.0, 0.2, 0.7)):
            for name, (x, y) in joints.items():
                jitter = lambda: rng.uniform(-0.6, 0.6)
                pose[side + name.capitalize()] = [round(x + dx + jitter(), 1), round(y + jitter(), 1), z, likelihood]
        frames.append([pose])
    # Two back lenses and a front one, so that the lens choice and the camera switch have something to do.
    return {"cameras": [{"name": "Replay camera (squats)", "lensDirection": "back", "sensorOrientation": 0,
                         "lensType": "wide"},
                        {"name": "Replay camera (squats, ultra wide)", "lensDirection": "back",
                         "sensorOrientation": 0, "lensType": "ultraWide"},
                        {"name": "Replay camera (squats, front)", "lensDirection": "front",
                         "sensorOrientation": 0, "lensType": "wide"}],
            "width": 640, "height": 480, "fps": fps, "frames": frames}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    root = parser.parse_args().root
    models_dir = os.path.join(root, "backend", "catalogue", "ml-rep-models")
    os.makedirs(models_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as out:
        compile_schema(out)
        catalogue = {"models": [], "routes": ROUTES}
        for s in SPECS:
            data = build_model(s["windowFrames"], len(s["mean"]), s["pastFrames"])
            with open(os.path.join(models_dir, s["modelFile"]), "wb") as f:
                f.write(data)
            catalogue["models"].append(dict(s, modelSha256=hashlib.sha256(data).hexdigest()))
        with open(os.path.join(root, "backend", "catalogue", "ml-rep-models.json"), "w") as f:
            json.dump(catalogue, f, indent=1)
            f.write("\n")
        bench = build_model(BENCH["window"], BENCH["width"], BENCH["past"])
        with open(os.path.join(root, "tests", "benchmarks", "data", BENCH["name"]), "wb") as f:
            f.write(bench)
    recordings = os.path.join(root, "tools", "ml-rep-models", "recordings")
    os.makedirs(recordings, exist_ok=True)
    with open(os.path.join(recordings, "squats-10.json"), "w") as f:
        json.dump(squat_recording(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
