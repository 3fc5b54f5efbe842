"""A person at the serial console of an emulated machine."""

import os
import select
import subprocess
import sys
from pathlib import Path

import pyte

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

UP, DOWN, HOME, END, ENTER, ESC, BACKSPACE = "\x1b[A", "\x1b[B", "\x1b[H", "\x1b[4~", "\r", "\x1b", "\x7f"
PARKED = b"\x1b[25;80H"  # Where the cursor goes when a screen is complete.
PATIENCE = 120  # Seconds; only a failing test waits this long.


def squeezed(text):
    """Without blanks, so that neither wrapping nor wide characters matter."""
    return "".join(text.split())


class Console:
    def __init__(self, command):
        self.qemu = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
        self.terminal = pyte.Screen(80, 25)
        self.stream = pyte.ByteStream(self.terminal)
        self.transcript = b""
        self.screens = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.qemu.kill()
        self.qemu.communicate()

    def rows(self):
        return ["".join(self.terminal.buffer[y][x].data for x in range(80)).rstrip() for y in range(25)]

    def selected(self):
        """The highlighted rows."""
        return " ".join(row[2:] for y, row in enumerate(self.rows()) if self.terminal.buffer[y][0].bg == "white")

    def read(self):
        """False once the machine is off."""
        if not select.select([self.qemu.stdout], [], [], PATIENCE)[0]:
            self.fail("The machine is silent")
        data = os.read(self.qemu.stdout.fileno(), 1 << 16)
        self.transcript += data
        self.stream.feed(data)
        return bool(data)

    def fail(self, reason):
        raise AssertionError(f"{reason}:\n" + "\n".join(self.rows()))

    def wait_for_screens(self, count):
        self.screens += count
        while self.transcript.count(PARKED) < self.screens:
            if not self.read():
                self.fail("The machine is off")
        return self

    def press(self, *keys):
        """Every key is answered with one screen."""
        self.qemu.stdin.write("".join(keys).encode())
        return self.wait_for_screens(len(keys))

    def shows(self, text):
        if squeezed(text) not in squeezed("".join(self.rows())):
            self.fail(f"Found no {text!r}")
        return self

    def has_title(self, title):
        if squeezed(self.rows()[1]) != squeezed(title):
            self.fail(f"The title is not {title!r}")
        return self

    def choose(self, text):
        """Moves down to the line that has the text, and presses Enter."""
        while squeezed(text) not in squeezed(before := self.selected()):
            if self.press(DOWN).selected() == before:
                self.fail(f"Found no line with {text!r}")
        return self.press(ENTER)

    def type(self, field, text, erase=0):
        return self.choose(field).press(*BACKSPACE * erase, *text).shows(f"[{text}_]").press(ENTER)

    def wait_for_power_off(self, last_key=""):
        self.qemu.stdin.write(last_key.encode())
        while self.read():
            pass
        assert self.qemu.wait(PATIENCE) == 0
        return self.transcript.decode(errors="replace")
