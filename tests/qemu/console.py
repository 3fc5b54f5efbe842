"""A person at the serial console of an emulated machine."""

import os
import select
import subprocess
import sys
import time
from pathlib import Path

import pyte

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

UP, DOWN, HOME, END, ENTER, ESC, BACKSPACE = "\x1b[A", "\x1b[B", "\x1b[H", "\x1b[4~", "\r", "\x1b", "\x7f"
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

    def read(self, seconds):
        """False when the machine is silent, or off."""
        if not select.select([self.qemu.stdout], [], [], seconds)[0]:
            return False
        data = os.read(self.qemu.stdout.fileno(), 1 << 16)
        self.transcript += data
        self.stream.feed(data)
        return bool(data)

    def wait_until(self, condition, what):
        """Waits for the condition, and then for the screen to be drawn to its end."""
        deadline = time.monotonic() + PATIENCE
        while True:
            while self.read(0.05):
                pass
            if condition() and self.terminal.cursor.x in (0, 79):
                return self
            if time.monotonic() > deadline or self.qemu.poll() is not None and not self.read(0) and not condition():
                raise AssertionError(f"Waited in vain for {what}:\n" + "\n".join(self.rows()))

    def shows(self, text):
        return self.wait_until(lambda: squeezed(text) in squeezed("".join(self.rows())), repr(text))

    def has_title(self, title):
        return self.wait_until(lambda: squeezed(self.rows()[1]) == squeezed(title), f"the title {title!r}")

    def press(self, key):
        """For a key that changes the screen."""
        drawn = len(self.transcript)
        self.qemu.stdin.write(key.encode())
        return self.wait_until(lambda: len(self.transcript) > drawn, f"an answer to {key!r}")

    def choose(self, text):
        """Moves down to the line that has the text, and presses Enter."""
        self.shows(text)
        while squeezed(text) not in squeezed(self.selected()):
            self.press(DOWN)
        return self.press(ENTER)

    def type(self, field, text, erase=0):
        self.choose(field)
        self.qemu.stdin.write((BACKSPACE * erase + text).encode())
        return self.shows(f"[{text}_]").press(ENTER)

    def wait_for_power_off(self):
        deadline = time.monotonic() + PATIENCE
        while self.read(PATIENCE) and time.monotonic() < deadline:
            pass
        assert self.qemu.wait(5) == 0
        return self.transcript.decode(errors="replace")
