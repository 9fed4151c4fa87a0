#!/usr/bin/env python3
"""The grammar generator refuses bad sources, naming the line at fault, and
compiles a good one whose dump reads back to the same tables."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
GENERATOR = ROOT / "tools" / "gen_grammar_tables.py"

CATEGORIES = """\
cat 0 <<BAD>>
cat 22 N
cat 26 NP
cat 42 S
cat 51 VI01
cat 54 VT01
cat 82 ART
"""
FEATURES = """\
featset 1 NOUN
  pos num 2 S=10 P=01 M=11 default S
featset 2 VERB
  pos num 2 S=10 P=01 M=11
  pos tense 2 0=00 1=01 2=10 default 0
sets N NOUN - -
sets NP NOUN - -
sets VI01 VERB - -
sets VT01 VERB NOUN FREE
sets S VERB - -
"""
# A parse graph with one comma list ("NP , NP").
GRAPH = "gluenodes S S S\nglue S 1\ncommalist NP NP' NP\n"
RULES = """\
free with
rule 1 NP -> N
  copy 0 <- 1.0
rule 2 S -> NP VI01
  agree 1.0.num 2.0.num
  copy 0 <- 2.0
  sem selres 1.0 2.0
"""


def compile_grammar(rules, categories=CATEGORIES, others=None, output="engine/parse/grammar.dump"):
    """The dump of the grammar (or another output); others: more files of the
    folder, by name."""
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "grammar"
        source.mkdir()
        (source / "categories.gram").write_text(categories)
        (source / "features.gram").write_text(FEATURES)
        (source / "rules.gram").write_text(rules)
        for name, text in (others or {}).items():
            (source / name).write_text(text)
        out = pathlib.Path(folder) / "out"
        run = subprocess.run([sys.executable, str(GENERATOR), "--source", str(source), "--out", str(out)],
                             capture_output=True, text=True)
        dump = out / output
        return run.returncode, run.stderr, dump.read_text() if dump.exists() else ""


class RefusesBadSources(unittest.TestCase):
    # (what, text added to the rules or None, categories or None, error, line)
    CASES = [
        ("unary cycle", "rule 3 S -> NP\nrule 4 NP -> S\n", None, "cycle", "rules.gram:[89]"),
        ("positive unary probability", "rule 3 S -> NP p 0.5\n", None, "positive probability", "rules.gram:8"),
        ("feature operation after a semantic one",
         "rule 3 S -> NP VT01\n  sem selres 1.0 2.0\n  copy 0 <- 2.0\n", None, "before the semantic", "rules.gram:10"),
        ("two-daughter operation in a unary rule", "rule 3 S -> VI01\n  sem selres 1.0 2.0\n", None,
         "two daughters", "rules.gram:9"),
        ("copy from a right daughter in a unary rule", "rule 3 S -> VI01\n  copy 0 <- 2.0\n", None,
         "daughter 2 is outside", "rules.gram:9"),
        ("test naming another set than the slot's", "rule 3 S -> NP VI01\n  test 1.0 VERB: num=S\n", None,
         "slot holds set NOUN", "rules.gram:9"),
        ("test on a slot without a set", "rule 3 S -> NP VI01\n  test 1.1 num=S\n", None,
         "holds no feature set", "rules.gram:9"),
        ("position of another set", "rule 3 S -> NP VI01\n  test 2.0 +tense=1\n  test 1.0 tense=1\n", None,
         "no position 'tense'", "rules.gram:10"),
        ("copy between different sets", "rule 3 S -> NP VI01\n  copy 0 <- 1.0\n", None,
         "holds set VERB, not NOUN", "rules.gram:9"),
        ("category 14999", "", CATEGORIES + "cat 14999 ODD\n", "14999 is never assigned", "categories.gram:8"),
        ("pinned code reused", "", CATEGORIES + "cat 22 M\n", "already pinned to N", "categories.gram:8"),
        ("category declared beside its rules", "cat NPX\n", None, "cat lines stand in categories.gram", "rules.gram:8"),
        ("sets given beside the rules", "sets NP NOUN - -\n", None, "sets lines stand in features.gram",
         "rules.gram:8"),
        ("terms differ from daughters", "rule 3 S -> NP VI01\n  terms - - -\n", None, "3 daughter terms for 2",
         "rules.gram:8"),
        ("rule id past u16", "rule 70000 S -> NP VI01\n", None, "outside 1 to 65534", "rules.gram:8"),
        ("probability past i16", "rule 3 S -> NP VI01 p 20\n", None, "past the i16 range", "rules.gram:8"),
        ("smallest start word past u8", "rule 3 S -> NP VI01 minstart 300\n", None, "outside 0 to 255",
         "rules.gram:8"),
        ("unknown conversion code", "rule 3 S -> NP VI01\n  cc CC63\n", None, "no conversion code",
         "rules.gram:9"),
        ("digit code not one per child", "rule 3 S -> NP VI01\n  cc 213\n", None, "one digit per child",
         "rules.gram:9"),
        ("digit code repeating a child", "rule 3 S -> NP VI01\n  cc | 11\n", None, "repeats a child",
         "rules.gram:9"),
        ("digit code naming a child past its length", "rule 3 S -> NP VI01\n  cc | 31\n", None,
         "past its own 2 terms", "rules.gram:9"),
        ("special code creating an undeclared category", "rule 3 S -> NP VI01\n  cc | CC67\n", None,
         "category Dat_ni", "rules.gram:9"),
        ("repeated rule id", "rule 2 S -> NP VT01\n", None, "used twice", "rules.gram:8"),
        ("undeclared free feature", "rule 3 S -> NP VT01\n  test 2.2 without\n", None, "free feature",
         "rules.gram:9"),
        ("glue pieces without glue nodes", "glue S 1\n", None, "names no glue nodes", "rules.gram:8"),
        ("glue piece named twice", "gluenodes S S S\nglue S 1\nglue S 2\n", None, "glue piece twice",
         "rules.gram:10"),
        ("no whole-sentence glue piece", "gluenodes S S S\nglue NP 3\n", None, "no glue piece of cost 1",
         "rules.gram:8"),
        ("comma list parent not primed", "commalist NP NP NP\n", None, "PARENT' PARENT", "rules.gram:8"),
        ("comma test on a slot the right part has no set in", GRAPH + "commatest 1 num=S\n", None,
         "holds a feature set in slot 1", "rules.gram:11"),
        ("comma test of a slot twice", GRAPH + "commatest 0 num=S\ncommatest 0 num=P\n", None,
         "tested twice", "rules.gram:12"),
        ("comma test with another set's position", GRAPH + "commatest 0 tense=1\n", None,
         "no position 'tense'", "rules.gram:11"),
    ]

    def test_each_fault_is_refused_with_its_line(self):
        for what, added, categories, error, line in self.CASES:
            with self.subTest(what):
                code, stderr, _ = compile_grammar(RULES + added, categories or CATEGORIES)
                self.assertEqual(code, 2, stderr)
                self.assertRegex(stderr, line + ":")
                self.assertIn(error, stderr)


class CompilesGoodSources(unittest.TestCase):
    def test_long_rules_split_over_temporary_categories(self):
        code, stderr, dump = compile_grammar(RULES + "rule 3 S -> NP VT01 NP N p -0.5\n  test 4.0 num=S\n"
                                             "  alt dialog -0.1\n")
        self.assertEqual(code, 0, stderr)
        self.assertIn("# ~15000 <- NP VT01 (rule 3)", dump)
        self.assertIn("# ~15001 <- ~15000 NP (rule 3)", dump)
        self.assertIn("# S <- ~15001 N (rule 3)", dump)
        self.assertIn("size kRuleIndex 15002", dump)
        self.assertIn('alt 0 3 -205 "dialog"', dump)

    def test_where_a_rule_is_written_changes_no_table(self):
        # Two rules of one category in either order, in one file or in two
        # construction files: the tables list them by ID.
        second = "rule 3 S -> NP VI01 p -0.3\n  copy 0 <- 2.0\n"
        dumps = set()
        for rules, others in ((RULES + second, None),
                              (second + RULES, None),
                              ("free with\n", {"sentences.gram": second + RULES.replace("free with\n", "")}),
                              (RULES, {"layout.gram": second})):
            code, stderr, dump = compile_grammar(rules, others=others)
            self.assertEqual(code, 0, stderr)
            dumps.add(dump)
        self.assertEqual(len(dumps), 1)

    def test_the_comma_test_on_y_is_a_feature_record_of_its_slot(self):
        tables = {}
        for what, added in (("none", ""), ("plural", "commatest 0 num=P\n")):
            code, stderr, text = compile_grammar(RULES + GRAPH + added, output="engine/parse/graph_tables.cpp")
            self.assertEqual(code, 0, stderr)
            tables[what] = next(line for line in text.splitlines() if "kCommaPenaltyFeatures" in line)
        self.assertIn("= {0, 0, 0};", tables["none"])
        self.assertRegex(tables["plural"], r"= \{[1-9][0-9]*, 0, 0\};")

    def test_a_file_no_generator_reads_is_refused(self):
        code, stderr, _ = compile_grammar(RULES, others={"idioms.gram": "rule 3 S -> NP VI01\n"})
        self.assertEqual(code, 2, stderr)
        self.assertIn("idioms.gram:1: no generator reads this file", stderr)

    def test_each_rule_is_written_once_with_its_place_and_categories(self):
        # Row for row with kPureRules: a rule split into pieces is one row.
        with tempfile.TemporaryDirectory() as folder:
            source = pathlib.Path(folder)
            (source / "categories.gram").write_text(CATEGORIES)
            (source / "features.gram").write_text(FEATURES)
            (source / "rules.gram").write_text(RULES + "rule 3 S -> NP VT01 NP' N\n")
            run = subprocess.run([sys.executable, str(GENERATOR), "--source", str(source), "--out", str(source)],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            tables = (source / "engine" / "parse" / "grammar_tables.cpp").read_text()
        rows = tables[tables.index("kPureRuleSources"):].splitlines()[1:5]
        self.assertEqual(rows, ['    {"", ""},  // record 0: no rule',
                                '    {"rules.gram:2", "NP -> N"},  // 1',
                                '    {"rules.gram:4", "S -> NP VI01"},  // 2',
                                '    {"rules.gram:8", "S -> NP VT01 NP\' N"},  // 3'])
        self.assertIn("};", tables[tables.index("kPureRuleSources"):].splitlines()[5])


if __name__ == "__main__":
    unittest.main()
