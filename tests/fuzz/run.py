#!/usr/bin/python3
"""usage: run.py BUILD-FOLDER SECONDS. Seeds each reader with something valid and runs the fuzzer."""

import os
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import samples


def image(certificate=b""):
    headers = bytearray(0x200)
    for offset, form, *values in ((0, "2s", b"MZ"), (0x3C, "I4sHH", 0x40, b"PE", 0x8664, 1), (0x54, "H2xH", 240, 0x20B),
                                  (0x94, "I", 0x200), (0xC4, "I", 16), (0xE8, "II", 0x240, len(certificate)),
                                  (0x158, "II", 0x40, 0x200)):
        struct.pack_into("<" + form, headers, offset, *values)
    return bytes(headers) + bytes(0x40) + certificate


def seeds():
    """For each reader, in the order of Fuzz.cpp."""
    hashes = samples.hash_list("one", "two")
    path = bytes.fromhex("02010C00D041030A00000000 01010600001F 040408006100 0000")
    record = bytes(2) + path + bytes.fromhex("7FFF0400") + hashes
    signed_data = struct.pack("<IHH", 49, 0x200, 2) + b"\x30\x82" + bytes(30) + bytes.fromhex("608648016503040201")
    return [
        [image(), image(signed_data)],
        [hashes + samples.signature_list(samples.X509, samples.certificate("Seed"))],
        [samples.authenticated(hashes)],
        [2 * (struct.pack("<II", 0, 8 + len(record)) + record)],
        [path, *(bytes([kind, subtype, 52, 0]) + bytes(48) for kind in range(1, 6) for subtype in range(1, 21))],
        [b"PciRoot(0x0)/Pci(0x1D,0)/USB(1,0)/Unit(2)",
         b"PcieRoot(1)/Acpi(PNP0A03,1)/Ctrl(3)/VenHw(" + samples.SAMPLE_OWNER.encode() + b",00FF)"],
    ]


build, seconds = Path(sys.argv[1]), sys.argv[2]
corpus = build / "corpus"
corpus.mkdir(exist_ok=True)
for reader, inputs in enumerate(seeds()):
    for number, data in enumerate(inputs):
        (corpus / f"seed-{reader}-{number}").write_bytes(bytes([reader]) + data)
fuzzer = build / "tests/tamsel-fuzz"
os.execv(fuzzer, [fuzzer, corpus, f"-max_total_time={seconds}", "-max_len=4096", "-timeout=10", "-verbosity=0",
                  "-print_funcs=0", "-print_final_stats=1", f"-artifact_prefix={build}/"])
