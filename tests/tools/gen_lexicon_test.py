#!/usr/bin/env python3
"""The core lexicon generator refuses a faulty source, naming the line at
fault, and keeps every reading of a headword in one place."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
GENERATOR = ROOT / "tools" / "gen_lexicon.py"


def generate(source):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "core.lex"
        path.write_text(source, encoding="utf-8")
        run = subprocess.run([sys.executable, str(GENERATOR), str(path), str(pathlib.Path(folder) / "core.txt")],
                             capture_output=True, text=True, cwd=ROOT)
        return run.returncode, run.stderr


class RefusesBadSources(unittest.TestCase):
    # (what, source, error)
    CASES = [
        ("a reading apart from its headword's others",
         "N  dog  {犬}  N\nN  cat  {猫}  N\nVT01  dog  {追}w-  VCw\n",
         "line 3: dog has readings at line 1"),
        ("a reading apart from the others of its headword in another case",
         "N  apple  {りんご}  N\nN  egg  {卵}  N\n# the company\nN  Apple  {アップル}  N  proper\n",
         "line 4: Apple has readings at line 1"),
        ("a line given twice", "N  dog  {犬}  N\nN  dog  {犬}  N\n", "line 2: dog N {犬} given twice"),
        ("an unknown category", "NOUNISH  dog  {犬}  N\n", "line 1:"),
    ]

    def test_each_fault_is_refused_with_its_line(self):
        for what, source, error in self.CASES:
            with self.subTest(what):
                code, stderr = generate(source)
                self.assertEqual(code, 1, stderr)
                self.assertIn(error, stderr)

    def test_readings_together_with_comments_between_are_accepted(self):
        code, stderr = generate("N  dog  {犬}  N\n# chasing\nVT01  dog  {追}w-  VCw\nN  Dog  {ドッグ}  N  proper\n")
        self.assertEqual(code, 0, stderr)


if __name__ == "__main__":
    unittest.main()
