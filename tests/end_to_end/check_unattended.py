"""Runs the development host's unattended commands as a shell does. The argument is the installation."""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from contextlib import closing
from pathlib import Path

STAGE = Path(sys.argv.pop(1))
SAMPLE = STAGE / "Samples/sample.sqlite3"


def query(path, sql):
    with closing(sqlite3.connect(path, isolation_level=None)) as database:
        return database.execute(sql).fetchall()


class Unattended(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.host = self.folder / "new/data/host.sqlite3"
        self.file = self.folder / "Prüfung 1.sqlite3"

    def devhost(self, *arguments):
        command = [os.environ["WINE"], STAGE / "Bin/devhost.exe", *arguments, "--data", "new/data"]
        result = subprocess.run(command, cwd=self.folder, stdout=subprocess.PIPE)
        return result.returncode, result.stdout.decode()

    def changed_sample(self, *statements):
        shutil.copy(SAMPLE, self.file)
        for sql in statements:
            query(self.file, sql)
        return self.file.read_bytes()

    def test_round_trip(self):
        self.assertEqual(self.devhost("import", SAMPLE, "--language", "en"), (0, "info: Test reports imported: 48\n"))
        self.assertEqual(
            self.devhost("import", SAMPLE),
            (0, "info: Test reports imported: 0 Tests imported before, not stored again: 48\n"),
        )
        self.assertEqual(query(self.host, "SELECT count(*) FROM TestReport"), [(48,)])

        status, output = self.devhost("export", "out", "--language", "de")
        self.assertEqual(status, 0)
        self.assertRegex(output, r"^info: 36 Gerät.*\n$")
        [exported] = self.folder.glob("out/pcdrdata_*.sqlite3")
        devices = "SELECT CustomerNumber, IDNumber, Type FROM tblIDNumbers ORDER BY 1, 2"
        self.assertEqual(query(exported, devices), query(SAMPLE, devices))
        self.assertEqual(self.devhost("export")[0], 2)

    def test_the_hosts_own_records_come_back_from_the_tester(self):
        self.assertEqual(self.devhost("import", SAMPLE)[0], 0)
        # Texts that the host holds as NULL, which the export writes as empty texts, and devices without a customer.
        query(self.host, "UPDATE Customer SET F_ACRONYM = NULL WHERE CUST_NO = '1002'")
        query(self.host, "UPDATE Device SET DEV_NO = NULL WHERE DEV_NO = 'G-0006' AND CUST_ID = 1")
        query(self.host, "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) VALUES ('Lab 1', NULL, 1), ('Lab 2', -1, 2)")
        counts = """
            SELECT (SELECT count(*) FROM Customer), (SELECT count(*) FROM Device), (SELECT count(*) FROM DevType),
                   (SELECT count(*) FROM Location), (SELECT count(*) FROM TestReport)"""
        [(customers, devices, types, locations, reports)] = query(self.host, counts)

        exported_count = f"info: {devices} device(s) exported.\n"
        self.assertEqual(self.devhost("export", "out", "--language", "en"), (0, exported_count))
        [exported] = self.folder.glob("out/pcdrdata_*.sqlite3")
        self.assertEqual(query(exported, "SELECT count(*) FROM tblIDNumbers WHERE CustomerNumber = ''"), [(2,)])
        query(exported, """
            INSERT INTO tblResultsHeader (CustomerNumber, IDNumber, TestNumber, TestDate, TestResult, TestingPerson,
                                          DravimorIDString, TesterSerialNumber)
            SELECT CustomerNumber, IDNumber, 1, '2025-06-02 09:00:00', 'OK', 'Ann', 'T', 'S' FROM tblIDNumbers""")
        query(exported, """
            INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, FunctionName, Result, OK)
            SELECT CustomerNumber, IDNumber, 1, 'S3PU', '230 V', 'OK' FROM tblIDNumbers""")

        self.assertEqual(self.devhost("import", exported), (0, f"info: Test reports imported: {devices}\n"))
        self.assertEqual(query(self.host, counts), [(customers, devices, types, locations, reports + devices)])
        self.assertEqual(
            query(self.host, "SELECT DEV_ID FROM TestReport WHERE TEST_DATE >= '2025-06' ORDER BY 1"),
            query(self.host, "SELECT DEV_ID FROM Device ORDER BY 1"),
        )

    def test_questions_are_cancelled(self):
        for change in ["UPDATE tblResultsHeader SET TestingPerson = ''", "DELETE FROM tblCustomer"]:
            with self.subTest(change):
                self.changed_sample(change)
                status, output = self.devhost("import", self.file)
                self.assertEqual(status, 1)
                self.assertRegex(output, "^warning: Question cancelled: ")

    def test_bad_input(self):
        self.assertEqual(self.devhost("export", "out", "--language", "en"), (0, ""))
        untouched = self.host.read_bytes()
        cases = [
            (None, "warning: .*Prüfung 1.* not found"),
            (b"", "error: .*tblCustomer is missing"),
            (b"Dear colleague,\n" * 100, "error: .*The tester file is damaged"),
            (SAMPLE.read_bytes()[:20000], "error: .*The tester file is damaged"),
            (self.changed_sample("DROP TABLE tblResults"), "error: .*tblResults is missing"),
            (self.changed_sample("ALTER TABLE tblCustomer DROP ZIP", "ALTER TABLE tblCustomer ADD ZIP INTEGER"),
             "warning: .*ZIP: expected VARCHAR2.20., found INTEGER"),
            (self.changed_sample("UPDATE tblResultsHeader SET TestDate = '2024-02-30' WHERE rowid = 40"),
             "error: .*TestDate.*2024-02-30"),
        ]
        for contents, message in cases:
            with self.subTest(message):
                self.file.unlink(missing_ok=True)
                if contents is not None:
                    self.file.write_bytes(contents)
                status, output = self.devhost("import", self.file.name)
                self.assertEqual(status, 1)
                self.assertRegex(output, "^" + message)
                self.assertTrue(self.host.read_bytes() == untouched)
                self.assertTrue(contents is None or self.file.read_bytes() == contents)


unittest.main()
