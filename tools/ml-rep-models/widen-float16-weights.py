#!/usr/bin/python3
"""Rewrites a TensorFlow Lite model whose weights are float16 behind DEQUANTIZE operators into one whose
weights are float32 constants, which Arm NN's TfLite parser takes.

The file is patched, not rebuilt, so that every table the subset schema does not describe (operator options,
metadata) stays byte for byte: each float16 weight tensor is retyped float32 and its buffer pointed at the
widened values, appended at the end of the file; the operators that read a DEQUANTIZE output read the weight
itself; and the DEQUANTIZE operators leave the subgraph's operator list.

Usage: widen-float16-weights.py <in.tflite> <out.tflite>   (needs flatc and python3-flatbuffers)
"""
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FLOAT32, FLOAT16 = 0, 1
DEQUANTIZE = 6


def load_schema(out_dir):
    subprocess.run(["flatc", "--python", "-o", out_dir, os.path.join(HERE, "tflite-subset.fbs")], check=True)
    sys.path.insert(0, out_dir)


def field_pos(table, slot):
    """Where a field of a table is stored, or None when the table leaves it at its default."""
    offset = table._tab.Offset(slot)
    return table._tab.Pos + offset if offset else None


def widen(data):
    from tflite.Model import Model
    model = Model.GetRootAsModel(data, 0)
    out = bytearray(data)
    graph = model.Subgraphs(0)
    codes = [model.OperatorCodes(i).BuiltinCode() for i in range(model.OperatorCodesLength())]

    replaced = {}  # DEQUANTIZE output tensor -> its float16 input tensor
    kept = []
    for i in range(graph.OperatorsLength()):
        op = graph.Operators(i)
        if codes[op.OpcodeIndex()] != DEQUANTIZE:
            kept.append(i)
            continue
        source, target = op.Inputs(0), op.Outputs(0)
        tensor = graph.Tensors(source)
        if tensor.Type() != FLOAT16:
            raise SystemExit(f"operator {i}: DEQUANTIZE of a tensor of type {tensor.Type()} is not a float16 weight")
        replaced[target] = source

    widened = set()
    for target, source in replaced.items():
        if source in widened:
            continue
        widened.add(source)
        tensor = graph.Tensors(source)
        buffer = model.Buffers(tensor.Buffer())
        halves = bytes(buffer.Data(j) for j in range(buffer.DataLength()))
        count = len(halves) // 2
        values = struct.unpack("<%de" % count, halves)
        # The vector: padded so that its values start 16-aligned, then its length and the floats.
        while (len(out) + 4) % 16:
            out.append(0)
        vector = len(out)
        out += struct.pack("<I", count * 4) + struct.pack("<%df" % count, *values)
        data_field = field_pos(buffer, 4)
        if data_field is None:
            raise SystemExit(f"tensor {source}: its weight buffer holds no data")
        struct.pack_into("<I", out, data_field, vector - data_field)
        struct.pack_into("<b", out, field_pos(tensor, 6), FLOAT32)

    # Every reader of a DEQUANTIZE output reads the widened weight.
    for i in kept:
        op = graph.Operators(i)
        start = op._tab.Vector(op._tab.Offset(6))
        for j in range(op.InputsLength()):
            if op.Inputs(j) in replaced:
                struct.pack_into("<i", out, start + 4 * j, replaced[op.Inputs(j)])
    outputs = graph._tab.Vector(graph._tab.Offset(8))
    for j in range(graph.OutputsLength()):
        if graph.Outputs(j) in replaced:
            raise SystemExit("a model output is a DEQUANTIZE result")

    # The operator list keeps the other operators in their order; each element is an offset from its own place.
    operators = graph._tab.Vector(graph._tab.Offset(10))
    for slot, i in enumerate(kept):
        old = operators + 4 * i
        target = old + struct.unpack_from("<I", data, old)[0]
        struct.pack_into("<I", out, operators + 4 * slot, target - (operators + 4 * slot))
    struct.pack_into("<I", out, operators - 4, len(kept))
    return bytes(out), len(replaced)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    with tempfile.TemporaryDirectory() as schema:
        load_schema(schema)
        with open(sys.argv[1], "rb") as f:
            data = f.read()
        widened, count = widen(data)
    with open(sys.argv[2] + ".part", "wb") as f:
        f.write(widened)
    os.replace(sys.argv[2] + ".part", sys.argv[2])
    print(f"{os.path.basename(sys.argv[2])}: {count} float16 weights widened")


if __name__ == "__main__":
    main()
