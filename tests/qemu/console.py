"""A person at the serial console of an emulated machine."""

import contextlib
import os
import select
import signal
import subprocess
import sys
import termios
from pathlib import Path

import pyte

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

UP, DOWN, HOME, END, ENTER, ESC, BACKSPACE = "\x1b[A", "\x1b[B", "\x1b[H", "\x1b[4~", "\r", "\x1b", "\x7f"
PARKED = b"\x1b[24;80H"  # Where the cursor goes when a screen is complete.
PATIENCE = 120  # Seconds; only a failing test waits this long.


def squeezed(text):
    """Without blanks, so that neither wrapping nor wide characters matter."""
    return "".join(text.split())


class Console:
    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
        self.attach(self.process.stdin.fileno(), self.process.stdout.fileno())

    def attach(self, keyboard, display):
        self.keyboard, self.display = keyboard, display
        self.terminal = pyte.Screen(80, 24)
        self.stream = pyte.ByteStream(self.terminal)
        self.transcript = b""
        self.screens = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.communicate()

    def rows(self):
        return ["".join(self.terminal.buffer[y][x].data for x in range(80)).rstrip() for y in range(24)]

    def selected(self):
        """The highlighted rows."""
        return " ".join(row[2:] for y, row in enumerate(self.rows()) if self.terminal.buffer[y][0].bg == "white")

    def read(self):
        """False once the machine is off."""
        if not select.select([self.display], [], [], PATIENCE)[0]:
            self.fail("The machine is silent")
        try:
            data = os.read(self.display, 1 << 16)
        except OSError:  # How a terminal tells that everybody has left it.
            data = b""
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
        os.write(self.keyboard, "".join(keys).encode())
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

    def wait_for_end(self, last_key=""):
        """Gives the exit status."""
        os.write(self.keyboard, last_key.encode())
        while self.read():
            pass
        return self.process.wait(PATIENCE)

    def wait_for_power_off(self, last_key=""):
        assert self.wait_for_end(last_key) == 0
        return self.transcript.decode(errors="replace")


class Terminal(Console):
    """The same person, who starts the command in a terminal of this size."""

    def __init__(self, command, columns=80, rows=24):
        outside, inside = os.openpty()
        termios.tcsetwinsize(inside, (rows, columns))
        self.process = subprocess.Popen(["setsid", "--ctty", *command], stdin=inside, stdout=inside, stderr=inside)
        os.close(inside)
        self.attach(outside, outside)

    def __exit__(self, *_):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        os.close(self.display)

    def find(self, name):
        """The process in this terminal whose name starts so."""
        for folder in Path("/proc").glob("[0-9]*"):
            with contextlib.suppress(OSError):  # It may have gone meanwhile.
                if os.getsid(int(folder.name)) == self.process.pid and (folder / "comm").read_text().startswith(name):
                    return int(folder.name)
        self.fail(f"No {name} is running")
