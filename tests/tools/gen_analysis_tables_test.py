#!/usr/bin/env python3
"""The analysis rule generator refuses bad sources, naming the line at fault,
and derives sound keys and tries from a good one."""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
GENERATOR = ROOT / "tools" / "gen_analysis_tables.py"

GOOD = """\
arule past-k style=plain,written
  c: jpos=VCk j~ "*k-"        do j~ "*k-" => "\\1i-"
  c: star cat=AUX
  c: cat=PAST                 do j:="ta"
"""


def compile_rules(text):
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "analysis.gram"
        source.write_text(text, encoding="utf-8")
        out = pathlib.Path(folder) / "analysis_tables.cpp"
        run = subprocess.run([sys.executable, str(GENERATOR), "--source", str(source), "--out", str(out)],
                             capture_output=True, text=True)
        return run.returncode, run.stderr, out.read_text(encoding="utf-8") if out.exists() else ""


def constituents(count):
    return "arule long\n" + "  c: cat=N\n" * count


class RefusesBadSources(unittest.TestCase):
    # (what, source, error, line)
    CASES = [
        ("unknown category", "arule a\n  c: cat=NOUNPHRASE\n", "unknown category 'NOUNPHRASE'", 2),
        ("category prefix naming nothing", "arule a\n  c: cat=QQ*\n", "unknown category 'QQ*'", 2),
        ("unknown Japanese part of speech", "arule a\n  c: jpos=VZ\n", "unknown Japanese part of speech", 2),
        ("unknown semantic atom", "arule a\n  c: sem=edible\n", "unknown semantic atom 'edible'", 2),
        ("unknown ancestor", "arule a\n  c: cat=N anc=\"PP XP\"\n", "unknown category 'XP'", 2),
        ("unknown created category", "arule a\n  c: cat=N do cat:=NOUNISH\n", "unknown category", 2),
        ("too many constituents", constituents(51), "more than 50 constituents", 52),
        ("copy slot past 5", "arule a\n  c: cat=N do copy 6\n", "outside 1 to 5", 2),
        ("feature operand past 2", "arule a\n  c: f3=S\n", "feature operand 3 is outside 0 to 2", 2),
        ("unknown test", "arule a\n  c: colour=red\n", "unknown test 'colour='", 2),
        ("unknown action", "arule a\n  c: cat=N do paint:=red\n", "unknown action 'paint:='", 2),
        ("unknown rule option", "arule a mood=good\n  c: cat=N\n", "unknown rule option", 1),
        ("unknown style", "arule a style=casual\n  c: cat=N\n", "style is plain, polite or written", 1),
        ("unknown statement", "rule a\n", "unknown statement 'rule'", 1),
        ("action on a star constituent", "arule a\n  c: cat=N\n  c: star cat=AUX do j:=\"\"\n", "takes no action", 3),
        ("paste without a place", "arule a\n  c: cat=N do paste 1\n", "paste needs after or before", 2),
        ("inner star in a string test", "arule a\n  c: j=a*b\n", "one '*'", 2),
        ("rule named twice", "arule a\n  c: cat=N\narule a\n  c: cat=N\n", "declared twice", 3),
        ("text without Shift-JIS", "arule a\n  c: cat=N do j:=\"\U0001F600\"\n", "no Shift-JIS form", 2),
        ("value list on a count", "arule a\n  c: cat=N nkids=1|2\n", "nkids= takes no value list", 2),
        ("value list naming a value twice", "arule a\n  c: ebase=ask|ask\n", "names each value once", 2),
        ("value list with an empty value", "arule a\n  c: ebase=ask|\n", "names each value once", 2),
        ("wildcard list naming a pattern twice", "arule a\n  c: j~ \"a*|a*\"\n", "names each value once", 2),
        ("value list naming an unknown category", "arule a\n  c: cat=N|NOUNISH\n", "unknown category 'NOUNISH'", 2),
        ("action list of another length", "arule a\n  c: ebase=ask|tell do j:=\"x|y|z\"\n",
         "has 3 texts for the 2 values", 2),
        ("action list without a value list", "arule a\n  c: cat=N do j:=\"x|y\"\n", "no value list", 2),
        ("two value lists in a rule", "arule a\n  c: ebase=ask|tell\n  c: cat=N|VP\n", "second value list", 3),
        ("order naming no rule", "arule a after=b\n  c: cat=N\n", "no rule is named b", 1),
        ("order naming the rule itself", "arule a before=a\n  c: cat=N\n", "to run before itself", 1),
        ("rule written before the rule it must follow",
         "arule a after=b\n  c: cat=N\narule b\n  c: cat=N\n", "rule a must run after b", 1),
        ("rule written after the rule it must precede",
         "arule b\n  c: cat=N\narule a before=b\n  c: cat=N\n", "rule a must run before b", 3),
        ("ordinary rule stated to follow a number rule, which runs last",
         "arule n number\n  c: cat=NUMBER\narule a after=n\n  c: cat=N\n", "rule a must run after n", 3),
        ("more keys than the region holds",
         "".join(f"arule r{i}\n  c: esurf=w{i}\n" for i in range(12 * 32)), "holds 383 keys", 767),
    ]

    def test_each_fault_is_refused_with_its_line(self):
        for what, source, error, line in self.CASES:
            with self.subTest(what):
                code, stderr, _ = compile_rules(source)
                self.assertEqual(code, 1, stderr)
                self.assertIn(f"analysis.gram:{line}:", stderr)
                self.assertIn(error, stderr)


class DerivesKeys(unittest.TestCase):
    def keys_of(self, source):
        code, stderr, cpp = compile_rules(source)
        self.assertEqual(code, 0, stderr)
        rows = re.findall(r"^    \{\d+, \d+, \d+, 0x[0-9a-f]+, \{[^}]*\}, 0x[0-9a-f]+, \{([^}]*)\}\},", cpp, re.M)
        return [[int(k) for k in row.split(", ") if k] for row in rows], cpp

    def test_a_rule_of_two_styles_is_two_table_rules_sharing_constituents(self):
        keys, cpp = self.keys_of(GOOD)
        self.assertEqual(len(keys), 2)
        self.assertEqual(keys[0], keys[1])
        self.assertIn("0x02, {}, 0x0", cpp)
        self.assertIn("0x04, {}, 0x0", cpp)
        self.assertIn("unsigned const kAnalConstitCount = 3;", cpp)

    def test_keys_come_only_from_tests_that_must_hold(self):
        # The star constituent and the wildcard with '?' give none; the
        # Japanese suffix is rarer than the part of speech, which is rarer
        # than the category.
        keys, _ = self.keys_of("arule a\n  c: jpos=VCk j~ \"*k-\"\n  c: star cat=AUX\n  c: cat=PAST j~ \"t?\"\n")
        jstr_backward, jpos_forward, constit_forward = 169 * 32, 104 * 32, 1 * 32
        self.assertEqual(len(keys[0]), 3)
        self.assertGreater(keys[0][0], jstr_backward)
        self.assertTrue(jpos_forward < keys[0][1] < jpos_forward + 9 * 32)
        self.assertTrue(constit_forward < keys[0][2] < constit_forward + 44 * 32)

    def test_ancestor_names_are_keys(self):
        keys, _ = self.keys_of("arule a\n  c: cat=TENSE anc=\"SQ S*\"\n")
        self.assertEqual(len(keys[0]), 3)

    def test_at_most_ten_keys(self):
        source = "arule a\n  c: cat=N\n" + "".join(f"  c: any cat=N j=w{i}\n" for i in range(12))
        keys, _ = self.keys_of(source)
        self.assertEqual(len(keys[0]), 10)

    def test_number_rules_start_where_the_table_says(self):
        _, cpp = self.keys_of(GOOD + "arule n number\n  c: cat=NUMBER\n")
        self.assertIn("unsigned const kFirstNumberRule = 2;", cpp)
        _, cpp = self.keys_of(GOOD)
        self.assertIn("unsigned const kFirstNumberRule = 2;", cpp)
        self.assertIn("unsigned const kAnalysisRuleCount = 2;", cpp)

    def test_a_value_list_is_one_table_rule_per_value_in_its_order(self):
        # As if each value's rule were written out in turn: the same keys
        # as three rules would have, each with its own constituents, and one
        # source number shared, as the styles of a rule share it.
        listed, cpp = self.keys_of("arule ask-ni\n  c: cat=Nom_ga do cat:=Dat_ni\n  c: clause cat=TO\n"
                                   "  c: cat=VT02 ebase=ask|advise|require\narule after-it after=ask-ni\n  c: cat=N\n")
        written, _ = self.keys_of("".join(f"arule r{i}\n  c: cat=Nom_ga do cat:=Dat_ni\n  c: clause cat=TO\n"
                                          f"  c: cat=VT02 ebase={word}\n"
                                          for i, word in enumerate(("ask", "advise", "require"))) +
                                  "arule after-it\n  c: cat=N\n")
        self.assertEqual(listed, written)
        rows = re.findall(r"^    \{\d+, (\d+), \d+, 0x.*//\s*(.+)$", cpp, re.M)
        self.assertEqual(rows, [("1", "ask-ni ask"), ("1", "ask-ni advise"), ("1", "ask-ni require"), ("2", "after-it")])
        self.assertIn("unsigned const kAnalConstitCount = 10;", cpp)

    def test_a_text_list_may_be_quoted_and_hold_blanks(self):
        _, cpp = self.keys_of('arule a\n  c: cat=PREP esurf="beginning with|starting with"\n')
        self.assertIn('{"beginning with", nullptr', cpp)
        self.assertIn('{"starting with", nullptr', cpp)

    def test_an_action_list_gives_each_value_its_own_text(self):
        listed, cpp = self.keys_of('arule a\n  c: cat=PREP j="{を含めて}|{を除いて}" do j:="{を含む}|{を除く}"\n'
                                   '  c: cat=N do j~ "*て}|*へ}" => "\\1ての}|\\1への}"\n')
        written, cpp_written = self.keys_of(
            'arule a\n  c: cat=PREP j="{を含めて}" do j:="{を含む}"\n  c: cat=N do j~ "*て}" => "\\1ての}"\n'
            'arule b\n  c: cat=PREP j="{を除いて}" do j:="{を除く}"\n  c: cat=N do j~ "*へ}" => "\\1への}"\n')
        self.assertEqual(listed, written)
        def terms(text):
            # The term tables only: the rows naming the rules differ, a and b.
            table = text[text.index("kAnalTerms[]"):text.index("kAnalTermCount")]
            return re.findall(r"^    (\{\".*\}),", table, re.M)
        self.assertEqual(terms(cpp), terms(cpp_written))

    def test_a_wildcard_list_is_a_rule_per_pattern(self):
        listed, _ = self.keys_of('arule a\n  c: cat=PRN j~ "ab*|cd*"\n')
        written, _ = self.keys_of('arule a\n  c: cat=PRN j~ "ab*"\narule b\n  c: cat=PRN j~ "cd*"\n')
        self.assertEqual(listed, written)

    def test_an_ordinary_rule_after_a_number_rule_goes_before_it(self):
        _, cpp = self.keys_of("arule n number\n  c: cat=NUMBER\narule b\n  c: cat=N\narule m number\n  c: cat=N\n")
        rows = re.findall(r"^    \{\d+, (\d+), \d+, 0x.*//\s*(\S+)$", cpp, re.M)
        self.assertEqual(rows, [("2", "b"), ("1", "n"), ("3", "m")])
        self.assertIn("unsigned const kFirstNumberRule = 1;", cpp)

    def test_each_table_rule_is_named_with_its_place(self):
        # Row for row with kAnalysisRules: a rule of two styles twice, the
        # number rules last.
        source = "arule n number\n  c: cat=NUMBER\n" + GOOD + "arule b\n  c: cat=N\n"
        _, cpp = self.keys_of(source)
        table = cpp[cpp.index("kAnalysisRuleSources"):]
        rows = re.findall(r'^    \{"([^"]*)", "([^"]*)"\},$', table[:table.index("};")], re.M)
        self.assertEqual(rows, [("past-k", "analysis.gram:3"), ("past-k", "analysis.gram:3"),
                                ("b", "analysis.gram:7"), ("n", "analysis.gram:1")])
        self.assertIn("unsigned const kAnalysisRuleCount = 4;", cpp)


if __name__ == "__main__":
    unittest.main()
