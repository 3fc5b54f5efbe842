#!/usr/bin/python3
"""The real images on U-Boot's boot services."""

import hashlib
import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from console import ROOT, Console

import machine
import samples

IMAGES = {preset: ROOT / "build" / preset / "Tamsel.efi" for preset in ("release", "debug")}


def certificate(subject, *key):
    return samples.openssl("req", "-x509", "-newkey", *key, "-noenc", "-keyout", os.devnull, "-utf8", "-multivalue-rdn",
                           "-subj", subject, "-outform", "DER")


class ImageFiles(unittest.TestCase):
    def test_both_are_self_contained_boot_service_drivers(self):
        for preset, path in IMAGES.items():
            with self.subTest(preset):
                facts = subprocess.check_output(["llvm-readobj", "--file-headers", path], text=True)
                for fact in ("IMAGE_FILE_MACHINE_AMD64", "Magic: 0x20B", "IMAGE_SUBSYSTEM_EFI_BOOT_SERVICE_DRIVER",
                             "  ImportTableSize: 0x0", "TimeDateStamp: 1970-01-01"):
                    self.assertIn(fact, facts)
                self.assertNotIn(bytes(ROOT), path.read_bytes())

    def test_the_release_image_fits_and_has_no_debug_output(self):
        release, debug = (path.read_bytes() for path in IMAGES.values())
        self.assertLessEqual(len(release), 600 << 10)
        # The last two are the addresses of the chipset's decode register and of the serial ports' FIFO mode.
        for trace in (b"ASSERT", b"CR has Bad Signature", struct.pack("<I", 0x8000F880), struct.pack("<I", 0x800000FC)):
            self.assertIn(trace, debug)
            self.assertNotIn(trace, release)


class Probe(unittest.TestCase):
    def test_drivers_openssl_and_the_second_serial_port(self):
        rsa = certificate("/O=Example/CN=Lab\\/Test\\+1", "rsa:2048")
        subjects = [
            (rsa, "Lab/Test+1"),
            (certificate("/OU=b+CN=Curve+C=DE", "ec", "-pkeyopt", "ec_paramgen_curve:P-384"), "Curve"),
            (certificate("/C=FR/O=Café", "ed25519"), "/C=FR/O=Caf\\xC3\\xA9"),
            (rsa[:-1], "(none)"),
        ]
        with tempfile.TemporaryDirectory() as name:
            work = Path(name)
            boot = machine.boot_folder(work, ROOT / "build/debug/Probe.efi",
                                       {f"{preset}.efi": path for preset, path in IMAGES.items()})
            (boot / "KEK.esl").write_bytes(b"".join(samples.signature_list(samples.X509, der) for der, _ in subjects))
            for number, (der, _) in enumerate(subjects):
                (boot / f"{number}.cer").write_bytes(der)
            disk = machine.Disk(work / "boot.img", boot, bootable=True)
            with Console(machine.qemu_command([disk], work / "second.log")) as console:
                transcript = console.wait_for_power_off()
            second_port = (work / "second.log").read_text()

        expected = []
        for preset in IMAGES:
            expected += [f"\\{preset}.efi mask protocol: revision 10000, mask 1234",
                         f"\\{preset}.efi forms: 1 started, 0 stopped, 1 restarted, 0 unloaded",
                         f"\\{preset}.efi left: 0 of some blocks, 0 protocols"]
        expected += [f"digest {hashlib.new(kind, b'abc').hexdigest().upper()}"
                     for kind in ("sha1", "sha256", "sha384", "sha512")]
        expected += [f"subject {subject}" for _, subject in subjects]
        found = re.findall(r"probe: (.*?)\r", re.sub(r"of [1-9]\d+ blocks", "of some blocks", transcript))
        self.assertEqual(found, expected, transcript[-500:])
        self.assertRegex(second_port,
                         r"\AASSERT \[Tamsel\] tests/qemu/Probe\.cpp\(\d+\): Missing != \(\(void \*\) 0\)\n\Z")


if __name__ == "__main__":
    unittest.main()
