#!/usr/bin/python3
"""What "make run" offers, with keys pressed and the screen read."""

import contextlib
import hashlib
import os
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from console import DOWN, END, ENTER, ESC, HOME, ROOT, UP, Console, Terminal

import machine
import samples
from samples import SHA256, X509, signature_list

NO_OWNER = "00000000-0000-0000-0000-000000000000"


class MachineTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = self.work / "machine"
        samples.make_machine(self.folder, ROOT / "build/release/Tamsel.efi")

    @contextlib.contextmanager
    def booted(self, preset="release", language="en-US"):
        log = self.work / "second.log"
        with machine.prepared(self.folder, ROOT / "build" / preset, language, log) as run:
            with Console(run.command) as console:
                yield console.wait_for_screens(1)
        self.assertEqual(log.read_text(), "")

    def contents(self, folder):
        root = self.folder / folder
        return {str(path.relative_to(root)): path.read_bytes() for path in root.rglob("*") if path.is_file()}


class Languages(MachineTest):
    # The titles of the main menu, PK, KEK, db and dbx; "Confirmation"; "File Name"; the links to export and import.
    TEXTS = {
        "en-US": ("Main Menu", "Platform Key (PK)", "Key Exchange Key (KEK) Database",
                  "Authorized Signature Database (db)", "Forbidden Signature Database (dbx)", "Confirmation",
                  "File Name", "Export Selected Entry", "Import New Entry"),
        "fr-FR": ("Menu principal", "Clé de plate-forme (PK)", "Base des clés d'échange de clés (KEK)",
                  "Base des signatures autorisées (db)", "Base des signatures interdites (dbx)", "Confirmation",
                  "Nom du fichier", "Exporter l'entrée sélectionnée", "Importer une nouvelle entrée"),
        "de-DE": ("Hauptmenü", "Plattformschlüssel (PK)", "Datenbank der Schlüsselaustauschschlüssel (KEK)",
                  "Datenbank zulässiger Signaturen (db)", "Datenbank verbotener Signaturen (dbx)", "Bestätigung",
                  "Dateiname", "Ausgewählten Eintrag exportieren", "Neuen Eintrag importieren"),
        "es-ES": ("Menú principal", "Clave de plataforma (PK)",
                  "Base de datos de claves de intercambio de claves (KEK)", "Base de datos de firmas autorizadas (db)",
                  "Base de datos de firmas prohibidas (dbx)", "Confirmación", "Nombre de archivo",
                  "Exportar la entrada seleccionada", "Importar una entrada nueva"),
        "ja-JP": ("メインメニュー", "プラットフォームキー (PK)", "キー交換キー (KEK) データベース",
                  "許可署名データベース (db)", "禁止署名データベース (dbx)", "確認", "ファイル名",
                  "選択したエントリのエクスポート", "新しいエントリのインポート"),
        "zh-Hans": ("主菜单", "平台密钥 (PK)", "密钥交换密钥 (KEK) 数据库", "授权签名数据库 (db)",
                    "禁止签名数据库 (dbx)", "确认", "文件名", "导出所选条目", "导入新条目"),
    }

    def test_every_static_form_in_every_language(self):
        for language, (main, pk, kek, db, dbx, confirmation, file_name, export, import_) in self.TEXTS.items():
            with self.subTest(language), self.booted(language=language) as setup:
                # The firmware page is not translated, and falls back to English.
                setup.has_title(main).press(END).press(ENTER).has_title("Firmware Image Hash Values").press(ESC)
                setup.has_title(main).press(HOME)
                for title in (pk, kek, db):
                    setup.press(ENTER).has_title(title).press(ESC).has_title(main).press(DOWN)
                setup.press(ENTER).has_title(dbx)
                setup.press(DOWN).press(ENTER).has_title(confirmation).press(ESC)
                setup.choose(export).has_title(export).choose("Ata(").shows("<keys>").press(ENTER).has_title(file_name)
                setup.press(ESC).has_title(export).press(ESC)
                setup.choose(import_).has_title(import_).choose("Ata(").choose("<images>").choose("driver.efi")
                setup.has_title(file_name).shows("<SHA-256>")
                for title in (import_, dbx, main):
                    setup.press(ESC).has_title(title)
                self.assertNotIn("A reset is required", setup.wait_for_power_off(ESC))


class Flows(MachineTest):
    OWNER = "12345678-9ABC-DEF0-1122-334455667788"

    def change_the_policy(self, setup):
        setup.choose("Restore Default Policy Entries").choose("Yes")
        setup.shows("All the default policy entries were restored successfully.").choose("OK").press(HOME)

        setup.choose("Key Exchange Key Database").choose("Import KEK Entry").choose("Ata(").choose("<keys>")
        setup.choose("lab.cer").type("Signature Owner GUID", self.OWNER, erase=36).press(DOWN).press(ENTER)
        setup.shows("The KEK entry was imported successfully.").choose("OK").press(ESC)

        setup.choose("Authorized Signature Database").choose("Import New Entry").choose("Ata(").choose("<keys>")
        setup.choose("<..>").choose("<images>").choose("driver.efi").press(END).press(ENTER)
        setup.shows("The database entry was imported successfully.").choose("OK").press(HOME)

        setup.choose("Select Database Entry").choose("Default Adapter CA").choose("Delete Selected Entry")
        setup.shows("Selected Entry Default Adapter CA").choose("Yes")
        setup.shows("The database entry was deleted successfully.").choose("OK").press(UP)

        # Over a longer file, which must leave nothing behind.
        setup.choose("Select Database Entry").choose("Default Tools CA").choose("Export Selected Entry")
        setup.choose("Ata(").choose("<keys [old]>").choose("Select Current Directory").type("File Name", "tools.cer")
        setup.shows("A file with this name already exists.").press(DOWN).press(ENTER)
        setup.shows("The database entry was exported successfully.").choose("OK").press(ESC)

        setup.choose("Export Firmware Hash Values").choose("Select Firmware Image").choose("RAID Controller in Slot 2")
        setup.choose("Export Selected Entry").choose("Ata(").choose("Select Current Directory")
        setup.type("File Name", "RAID firmware.hsh", erase=9).press(DOWN).press(ENTER)
        setup.shows("The database entry was exported successfully.").choose("OK").press(ESC)
        self.assertIn("A reset is required", setup.wait_for_power_off(ESC))

    def check(self, preset):
        (self.folder / "volume/keys [old]").mkdir()
        (self.folder / "volume/keys [old]/Tools.cer").write_bytes(bytes(5000))
        volume = self.contents("volume")
        pk, kek, loader, _, tools, recovery = (self.contents("defaults")[f"{file}.bin"]
                                               for file in samples.DEFAULT_CERTIFICATES)
        image = self.folder / "volume/images/driver.efi"
        digest = subprocess.check_output(["pesign", "--hash", "--in", image], text=True)

        with self.booted(preset) as setup:
            self.change_the_policy(setup)

        first, second = "77FA9ABD-0359-4D32-BD60-28F4E78F784B", "A3D5E95B-0A8F-4753-8735-445AFB708F62"
        self.assertEqual(self.contents("variables"), {
            "PK.esl": signature_list(X509, pk, owner="A65F1588-A90B-4C2E-9633-A4DA468C66E7"),
            "KEK.esl": signature_list(X509, kek, owner=first)
                       + signature_list(X509, volume["keys/lab.cer"], owner=self.OWNER),
            "db.esl": signature_list(X509, loader, owner=first) + signature_list(X509, tools, owner=second)
                      + signature_list(X509, recovery, owner=second)
                      + signature_list(SHA256, bytes.fromhex(digest.split()[-1]), owner=self.OWNER),
            "dbx.esl": signature_list(SHA256, hashlib.sha256().digest(), owner="55E1FC65-A898-4214-A8A9-1AE839CD329A")
                       + samples.hash_list("four", "five"),
        })
        self.assertEqual(self.contents("volume"),
                         {**volume, "keys [old]/Tools.cer": tools, "RAID firmware.hsh": bytes(range(0x40, 0x60))})

    def test_release_image(self):
        self.check("release")

    def test_debug_image(self):
        self.check("debug")

    def test_variables_last_from_run_to_run(self):
        with self.booted() as setup:
            setup.choose("Delete All Policy Entries").choose("Yes").shows("were deleted successfully.")
        self.assertEqual(self.contents("variables"), {})
        with self.booted() as setup:
            setup.choose("Platform Key").shows("A Platform Key is not installed.").choose("Import Platform Key")
            setup.choose("Ata(").choose("<keys>").choose("owner.der").press(DOWN).press(ENTER)
            setup.shows("The Platform Key was imported successfully.")
        self.assertEqual(self.contents("variables"),
                         {"PK.esl": signature_list(X509, self.contents("volume")["keys/owner.der"], owner=NO_OWNER)})

    def test_cursor_keys_arrive_whole_on_a_busy_host(self):
        with self.booted() as setup, subprocess.Popen(["sh", "-c", "while :; do :; done"]) as rival:
            try:
                # Starves QEMU's first thread, which feeds the serial port.
                for process in (rival, setup.process):
                    os.sched_setaffinity(process.pid, {min(os.sched_getaffinity(0))})
                os.setpriority(os.PRIO_PROCESS, setup.process.pid, 19)
                for _ in range(20):
                    self.assertIn("Export Firmware Hash Values", setup.press(END).selected())
                    self.assertIn("Restore Default Policy Entries", setup.press(UP).selected())
            finally:
                rival.kill()


class Endings(MachineTest):
    """Through "make run" itself."""

    @contextlib.contextmanager
    def after_a_change(self):
        with Terminal(["make", "-s", "--no-print-directory", "-C", ROOT, "run", f"MACHINE={self.folder}"]) as setup:
            yield setup.wait_for_screens(1).choose("Delete All Policy Entries").choose("Yes").choose("OK")
        self.assertEqual(self.contents("variables"), {})

    def lines_below_the_screen(self, setup):
        """Without what make itself says."""
        hints, *below = "\n".join(setup.rows()).partition("Esc Exit")[2].split("\n")
        self.assertEqual((hints, below[-1], setup.terminal.cursor.x), ("", "", 0))
        return [line for line in below if line and not line.startswith("make")]

    def test_escape_on_the_main_menu(self):
        with self.after_a_change() as setup:
            self.assertEqual(setup.wait_for_end(ESC), 0)
            self.assertEqual([row for row in setup.rows() if row],
                             ["A reset is required for the changes to take effect.", "Setup has ended. Powering off."])

    def test_control_c(self):
        with self.after_a_change() as setup:
            setup.wait_for_end("\x03")
            self.assertEqual(self.lines_below_the_screen(setup), ["qemu-system-x86_64: terminating on signal 2"])

    def test_any_other_end_is_a_failure(self):
        with self.after_a_change() as setup:
            os.kill(setup.find("qemu"), signal.SIGTERM)  # It then exits with 0, as it does after a crash.
            self.assertNotEqual(setup.wait_for_end(), 0)
            self.assertRegex(self.lines_below_the_screen(setup)[0], "^The machine went off unexpectedly: ")


class Arguments(unittest.TestCase):
    def test_a_bad_one_gets_one_line(self):
        for option, value, word in (("--language", "it-IT", "PLATFORM_LANG"), ("--debug", "yes", "DEBUG"),
                                    ("--machine", __file__, "MACHINE")):
            done = subprocess.run([ROOT / "scripts/machine.py", option, value], capture_output=True, text=True)
            self.assertEqual((done.returncode, done.stdout), (1, ""))
            self.assertRegex(done.stderr, rf"\A{word} must be .*\n\Z")

    def test_a_small_terminal_gets_one_line(self):
        for columns, rows in ((79, 24), (80, 23)):
            with Terminal([ROOT / "scripts/machine.py"], columns, rows) as terminal:
                self.assertEqual(terminal.wait_for_end(), 1)
                self.assertEqual(terminal.transcript.decode(),
                                 f"Setup needs a terminal of at least 80 by 24; this one is {columns} by {rows}.\r\n")


if __name__ == "__main__":
    unittest.main()
