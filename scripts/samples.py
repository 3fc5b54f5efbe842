"""A machine to try things on. Its keys are made on the spot, and their private halves are never written."""

import hashlib
import os
import shutil
import struct
import subprocess
import tempfile
import uuid
from pathlib import Path

X509 = "A5C059A1-94E4-4AA7-87B5-AB155C2BF072"
SHA256 = "C1C41626-504C-4092-ACA9-41F936934328"
PKCS7 = "4AAFD29D-68DF-49EE-8AA9-347D375665A7"
SAMPLE_OWNER = "5A3B1E00-0000-4000-8000-000000000001"

DEFAULT_CERTIFICATES = {
    "2C37326C-3FC1-4B03-97BE-2071CC819B46": "Default Platform Key",
    "59995375-C63B-4C92-B57C-815F36C2D1F1": "Default KEK CA",
    "D3893910-1C49-48CC-AB01-44CDAA294B23": "Default Loader CA",
    "3731771D-BB37-4796-AE82-3EC8C7FE9DCE": "Default Adapter CA",
    "0558610E-A522-4FB4-A594-7A47E9359C7D": "Default Tools CA",
    "CC897A59-3586-42AA-BDB1-4266CFB67619": "Default Recovery CA",
}
DEFAULT_DBX = "83072A6C-4399-49FF-ACFA-34F06C618BC0"


def guid(text):
    return uuid.UUID(text).bytes_le


def openssl(*arguments, stdin=b""):
    return subprocess.run(["openssl", *arguments], input=stdin, capture_output=True, check=True).stdout


def certificate(name):
    return openssl("req", "-x509", "-newkey", "rsa:2048", "-noenc", "-keyout", os.devnull, "-days", "3650",
                   "-subj", f"/O=Tamsel samples/CN={name}", "-outform", "DER")


def public_key_store(der):
    modulus = int(openssl("x509", "-inform", "DER", "-noout", "-modulus", stdin=der).split(b"=")[1], 16)
    return struct.pack("<I20x", 2048) + modulus.to_bytes(256, "little")


def signature_list(kind, *entries, owner=SAMPLE_OWNER):
    size = 16 + len(entries[0])
    header = guid(kind) + struct.pack("<III", 28 + size * len(entries), 0, size)
    return header + b"".join(guid(owner) + entry for entry in entries)


def hash_list(*words):
    return signature_list(SHA256, *(hashlib.sha256(word.encode()).digest() for word in words))


def authenticated(lists):
    return bytes(16) + struct.pack("<IHH", 24, 0x0200, 0x0EF1) + guid(PKCS7) + lists


def make_machine(machine, efi_image):
    def certificate_lists(*names):
        return b"".join(signature_list(X509, certificate(name)) for name in names)

    files = {
        "variables/PK.esl": certificate_lists("Sample Platform Key"),
        "variables/KEK.esl": certificate_lists("First CA", "Second CA"),
        "variables/db.esl": certificate_lists("Sample Loader CA") + hash_list("a trusted loader"),
        "variables/dbx.esl": hash_list("one", "two", "three"),
        **{f"defaults/{file}.bin": certificate(name) for file, name in DEFAULT_CERTIFICATES.items()},
        f"defaults/{DEFAULT_DBX}.bin": authenticated(hash_list("four", "five")),
        "volume/keys/lab.cer": certificate("Lab CA"),
        "volume/keys/owner.der": certificate("Owner Platform Key"),
        "volume/keys/vendor.crt": certificate("Vendor CA"),
        "volume/keys/exchange.pbk": public_key_store(certificate("Exchange Key")),
        "volume/images/driver.efi": efi_image.read_bytes(),
        "volume/images/loader.hsh": hashlib.sha256(b"a loader").digest(),
    }
    # Made aside, so that a failure leaves no half machine to be "used as it is".
    with tempfile.TemporaryDirectory() as work:
        for name, contents in files.items():
            path = Path(work, "machine", name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(contents)
        shutil.copytree(Path(work, "machine"), machine)
