#!/usr/bin/python3
"""Runs setup, with the driver, on an emulated machine in this terminal.

The machine is a folder:
  variables/<name>.esl   the policy variables as plain signature lists; no file, no variable
  defaults/<GUID>.bin    the files of the firmware volume
  volume/                a FAT disk of its own
"""

import argparse
import contextlib
import dataclasses
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
from pathlib import Path

import samples

ROOT = Path(__file__).resolve().parent.parent
U_BOOT = Path("/usr/lib/u-boot/qemu-x86_64/u-boot.rom")
LANGUAGES = ("en-US", "fr-FR", "de-DE", "es-ES", "ja-JP", "zh-Hans")
VARIABLE_FILES = ("PK.esl", "KEK.esl", "db.esl", "dbx.esl", "dbt.esl")
MIB = 1 << 20
COLUMNS, ROWS = 80, 24
PLAIN_WITH_CURSOR, TO_LAST_ROW = "\x1b[0m\x1b[?25h", "\x1b[999;1H"


class Failure(Exception):
    """Something that one line can explain."""


def tool(*command, stdin=""):
    # sfdisk lives in sbin, and mtools reads file names in the locale's encoding.
    environment = {**os.environ, "PATH": os.environ["PATH"] + ":/usr/sbin:/sbin", "LC_ALL": "C.UTF-8"}
    done = subprocess.run([str(word) for word in command], input=stdin, env=environment, text=True,
                          capture_output=True, start_new_session=True)
    if done.returncode != 0:
        reason = " ".join(done.stderr.split()) or "a name may be one that FAT cannot hold, or cannot tell from another"
        raise Failure(f"{command[0]} failed: {reason}")


class Disk:
    """An image with one FAT partition, made from a folder and with room to spare."""

    def __init__(self, image, folder, bootable=False):
        self.image = image
        self.partition = f"{image}@@{MIB}"
        cluster = 32 << 10
        used = sum(cluster + (path.stat().st_size if path.is_file() else 0) for path in folder.rglob("*"))
        with open(image, "wb") as file:
            file.truncate((used * 11 // 10 // MIB + 64) * MIB)
        tool("sfdisk", image, stdin=f"start=1MiB, type=c{', bootable' if bootable else ''}\n")
        tool("mformat", "-F", "-i", self.partition, "::")
        self.fill("::/", folder)

    def fill(self, directory, folder):
        """In sorted order, which is then the order of the listings."""
        contents = sorted(folder.iterdir())
        if files := [path for path in contents if path.is_file()]:
            tool("mcopy", "-m", "-Q", "-i", self.partition, *files, directory)
        for path in contents:
            if path.is_dir() and not path.is_symlink():
                tool("mmd", "-i", self.partition, directory + path.name)
                self.fill(directory + path.name.replace("[", "[[]") + "/", path)  # mtools takes patterns.

    def files(self):
        """Unpacks the disk beside its image; gives each file's copy by its path on the disk."""
        folder = Path(tempfile.mkdtemp(dir=self.image.parent))
        tool("mcopy", "-s", "-n", "-i", self.partition, "::", folder)
        return {path.relative_to(folder): path for path in folder.rglob("*") if path.is_file()}


def qemu_command(disks, debug_log):
    command = ["qemu-system-x86_64", "-m", "512", "-nic", "none", "-display", "none", "-no-reboot", "-bios", U_BOOT,
               "-serial", "stdio", "-serial", f"file:{debug_log}"]
    for disk in disks:
        command += ["-drive", f"file={str(disk.image).replace(',', ',,')},format=raw,if=ide"]
    return [str(word) for word in command]


def boot_folder(work, application, files):
    """A folder from which U-Boot starts the application; files maps further names to their sources."""
    folder = work / "boot"
    for name, source in {"efi/boot/bootx64.efi": application, **files}.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, folder / name)
    return folder


def same_contents(first, second):
    return first.is_file() and first.read_bytes() == second.read_bytes()


def replace(destination, source):
    """So that an interruption never leaves half a variable."""
    destination.parent.mkdir(parents=True, exist_ok=True)
    temporary = destination.with_name(destination.name + ".new")
    shutil.copyfile(source, temporary)
    temporary.replace(destination)


def keep_variables(machine, boot_disk):
    # FAT does not promise to keep the case of a short name.
    on_disk = {str(name).lower(): copy for name, copy in boot_disk.files().items()}
    for name in VARIABLE_FILES:
        kept, copy = machine / "variables" / name, on_disk.get(f"variables/{name.lower()}")
        if copy is None:
            kept.unlink(missing_ok=True)
        elif not same_contents(kept, copy):
            replace(kept, copy)


def keep_written_files(volume, disk, before):
    """Copies out what setup wrote. A name that differs only in case means the same file, as on the disk."""
    known = {str(path.relative_to(volume)).lower(): path for path in volume.rglob("*")}
    old = {str(name).lower(): copy for name, copy in before.items()}
    for name, copy in disk.files().items():
        key = str(name).lower()
        if key not in old or not same_contents(old[key], copy):
            folder = known.get(str(name.parent).lower(), volume / name.parent)
            folder.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(copy, known.get(key, folder / name.name))


@dataclasses.dataclass
class Run:
    command: list  # QEMU's.
    boot_disk: Disk

    def ended_in_order(self):
        """Setup's last act is to leave this file."""
        return any(str(name).lower() == "ended.txt" for name in self.boot_disk.files())


@contextlib.contextmanager
def prepared(machine, images, language, debug_log):
    """Gives a Run, and afterwards brings the machine's folder up to date."""
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        (work / "language.txt").write_text(language)
        files = {"Tamsel.efi": images / "Tamsel.efi", "language.txt": work / "language.txt"}
        for path in [*machine.glob("variables/*.esl"), *machine.glob("defaults/*.bin")]:
            files[str(path.relative_to(machine))] = path
        boot = boot_folder(work, images / "Setup.efi", files)
        (boot / "variables").mkdir(exist_ok=True)
        (work / "empty").mkdir()
        volume = machine / "volume"

        boot_disk = Disk(work / "boot.img", boot, bootable=True)
        volume_disk = Disk(work / "volume.img", volume if volume.is_dir() else work / "empty")
        before = volume_disk.files()
        try:
            yield Run(qemu_command([boot_disk, volume_disk], debug_log), boot_disk)
        finally:
            keep_variables(machine, boot_disk)
            keep_written_files(volume, volume_disk, before)


def run_in_terminal(run):
    modes = termios.tcgetattr(sys.stdin)
    interrupted = threading.Event()
    # What QEMU has to say is held back until the cursor has left setup's screen.
    with subprocess.Popen(run.command, stderr=subprocess.PIPE, text=True) as qemu:
        # These end QEMU, which gets Ctrl+C from the terminal; this script must live on to save the machine.
        signal.signal(signal.SIGINT, lambda *_: interrupted.set())
        for number in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, lambda *_: qemu.terminate())
        message = " ".join(qemu.communicate()[1].split())
    termios.tcsetattr(sys.stdin, termios.TCSAFLUSH, modes)
    print(PLAIN_WITH_CURSOR, end="", flush=True)
    if not run.ended_in_order():
        print(TO_LAST_ROW, flush=True)
        if not interrupted.is_set():
            reason = message or ("it failed or ran out of memory" if qemu.returncode == 0
                                 else f"QEMU's status is {qemu.returncode}")
            raise Failure(f"The machine went off unexpectedly: {reason}.")
    if message:
        print(message, file=sys.stderr)


def check(arguments):
    if arguments.language not in LANGUAGES:
        raise Failure(f"PLATFORM_LANG must be one of {', '.join(LANGUAGES)}; not '{arguments.language}'.")
    if arguments.debug not in ("0", "1"):
        raise Failure(f"DEBUG must be 0 or 1; not '{arguments.debug}'.")
    if not arguments.machine or Path(arguments.machine).exists() and not Path(arguments.machine).is_dir():
        raise Failure(f"MACHINE must be a folder; '{arguments.machine}' is not.")
    if not sys.stdin.isatty():
        raise Failure("Setup needs a terminal.")
    columns, rows = os.get_terminal_size(sys.stdin.fileno())
    if 0 < columns < COLUMNS or 0 < rows < ROWS:  # A serial line does not know its size, and says 0.
        raise Failure(f"Setup needs a terminal of at least {COLUMNS} by {ROWS}; this one is {columns} by {rows}.")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--machine", default=str(ROOT / "build/machine"), help="made with samples if it does not exist")
    parser.add_argument("--language", default="en-US")
    parser.add_argument("--debug", default="0", help="1 runs the debug image")
    arguments = parser.parse_args()
    check(arguments)

    preset = "debug" if arguments.debug == "1" else "release"
    for step in ([ROOT / "scripts/install-packages.sh", "run"], ["make", "-s", "-C", ROOT, f"build-{preset}"]):
        if subprocess.run(step).returncode != 0:
            raise Failure("The images could not be built.")
    if not U_BOOT.exists():
        raise Failure(f"{U_BOOT} is missing; it comes with the package u-boot-qemu.")

    machine, images = Path(arguments.machine).resolve(), ROOT / "build" / preset
    if not machine.exists():
        samples.make_machine(machine, images / "Tamsel.efi")
    with prepared(machine, images, arguments.language, images / "serial.log") as run:
        run_in_terminal(run)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(str(failure))
    except OSError as error:
        sys.exit(f"{error.filename}: {error.strerror}.")
    except KeyboardInterrupt:
        sys.exit(130)
