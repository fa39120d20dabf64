"""The build step of the photos: the archive's cipher, and how a bad scene is reported."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from photos.archive import enciphered
from photos.jobs import drawn, records, scenes
from pipeline import ContentError, run


class PhotoBuild(unittest.TestCase):
    def test_the_keystream_is_what_openssl_makes_of_the_counters(self):
        digest = b"secretphotos"
        for _ in range(100):
            digest = run("openssl", "sha1", "-binary", stdin=digest)
        counters = b"".join(bytes([number]) + bytes(15) for number in (1, 2, 3))
        keystream = run("openssl", "enc", "-aes-128-ecb", "-nopad", "-K", digest[:16].hex(), stdin=counters)
        self.assertEqual(enciphered(bytes(37), "secret", "photos"), keystream[:37])

    def test_no_two_photos_show_the_same_scene(self):
        shown = [tuple(row.values())[1:] for _, row in scenes().values()]
        self.assertEqual(len(set(shown)), len(records()))

    def test_an_unknown_name_is_reported_with_its_line(self):
        _, record = records()[1]
        line, scene = scenes()[record["IDName"]]
        for column in ("place", "shot", "outfit", "pose", "expression", "companion"):
            with self.subTest(column), self.assertRaisesRegex(ContentError, f"scenes.csv:{line}: .*'nonsense'"):
                drawn(record, line, scene | {column: "nonsense"})


if __name__ == "__main__":
    unittest.main()
