"""The build step of the tables: what it makes of a sheet, and how it reports a bad one."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from pipeline import ContentError
from tables.jobs import table


def build(name, text):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, f"{name}.csv"), Path(folder, "built.json")
        source.write_text(text, encoding="utf-8")
        table(source).make(target)
        return json.loads(target.read_text(encoding="utf-8"))


class TableBuild(unittest.TestCase):
    def test_a_sheet_keeps_its_rows_and_gets_its_line_breaks(self):
        rows = build("testdata", 'ID,Name\nnotes\n// no record\n\n1,"残業,\\n出張"\n')
        self.assertEqual(rows, [["ID", "Name"], ["notes"], ["// no record"], [], ["1", "残業,\n出張"]])

    def test_a_fault_is_reported_with_its_file_and_line(self):
        heading = "ID,Name\nnotes\n"
        cases = [
            ("testdata", heading + "1.5,a\n", ":3: ID must be a whole number"),
            ("testdata", heading + "9999999999,a\n", ":3: ID must be a whole number"),
            ("testdata", heading + '1,"two\nlines"\n01,b\n', ":5: the key 1 is already on line 3"),
            ("testdata", heading + "1,a,b\n", ":3: 3 cells under 2 column names"),
            ("testdata", heading + "1,残業😀\n", ":3: the font has no glyph for '😀'"),
            ("testdata", heading + '1,"open\n2,b\n', ":3: unexpected end of data"),
            ("testdata", "ID\nnotes\n1\n", ":1: expected a row of 2 column names"),
            ("Gacha", "id,characterId,rate\nnotes\n1,2\n", ":3: rate must be a whole number"),
            ("Unknown", heading, ":1: the game has no table"),
        ]
        for name, text, message in cases:
            with self.subTest(message), self.assertRaises(ContentError) as raised:
                build(name, text)
            self.assertIn(f"{name}.csv{message}", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
