#!/usr/bin/env python3
"""The core lexicon generator refuses a faulty source, naming the line at
fault, and keeps every reading of a headword in one place; a reading's
subject domains become its domain weights and its paraphrase's domain set."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
GENERATOR = ROOT / "tools" / "gen_lexicon.py"


def generate(source, text=None, wordnet=None):
    """The generator's exit status and error output; with text a list, the
    dictionary text written is appended to it; with wordnet, {list name:
    text} of WordNet's exception lists to check the source's forms against."""
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "core.lex"
        path.write_text(source, encoding="utf-8")
        out = pathlib.Path(folder) / "core.txt"
        options = []
        if wordnet is not None:
            for name, lines in wordnet.items():
                (pathlib.Path(folder) / name).write_text(lines, encoding="utf-8")
            options = ["--wordnet", folder]
        run = subprocess.run([sys.executable, str(GENERATOR)] + options + [str(path), str(out)],
                             capture_output=True, text=True, cwd=ROOT)
        if text is not None and run.returncode == 0:
            text.append(out.read_text(encoding="utf-8"))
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
        ("an unknown domain", "N  court  {法廷}  N  domain=courts:1\n", "line 1: unknown domain courts"),
        ("a domain without its weight", "N  court  {法廷}  N  domain=law\n", "line 1:"),
        ("a domain's weight of 0", "N  court  {法廷}  N  domain=law:0\n", "line 1:"),
        ("a domain's weight over 255", "N  court  {法廷}  N  domain=law:256\n", "line 1:"),
        ("an intransitive verb read apart from its particle", "VI01  get_up  {起き}-  VV  separable\n",
         "line 1: only a transitive verb of one word and its particle is separable"),
        ("a separable verb without a particle", "VT01  turn  {回}s-  VCs  separable\n", "line 1: only"),
        ("a separable verb of two words", "VT01  look_forward_to  {楽しみに}su-  Vsu  separable\n", "line 1: only"),
        ("a form without the particle", "VT01  turn_off  {消}s-  VCs  past=switched separable\n",
         "line 1: every form of a separable verb ends in its particle: switched"),
        ("a named particle that does not end the headword",
         "VT01  take_into_account  {考慮}su-  Vsu  separable=into_effect\n", "line 1: only"),
        ("a named particle after a verb of two words",
         "VT01  look_forward_to  {楽しみに}su-  Vsu  separable=to\n", "line 1: only"),
        ("a preposition with a key other than time", "PREP  from  {から}  OTHER  place\n",
         "line 1: PREP takes no place"),
        ("a word class without words", "class  naming_nouns\n", "line 1: a class line is: class NAME WORD"),
        ("a word class's name in capitals", "class  NamingNouns  tool\n",
         "line 1: a class's name is lower-case words joined by _: NamingNouns"),
        ("a word of a class that is no English word", "class  naming_nouns  tool/kit\n",
         "line 1: tool/kit in class naming_nouns is no English word"),
        ("a word given twice in its class", "class  naming_nouns  tool\nclass  naming_nouns  viewer tool\n",
         "line 2: tool is given twice in class naming_nouns"),
        ("a word class's line apart from its first",
         "class  naming_nouns  tool\nN  dog  {犬}  N\nclass  naming_nouns  viewer\n",
         "line 3: class naming_nouns begins at line 1"),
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


class WordClasses(unittest.TestCase):
    """A word class becomes a C++ table named after it, its words in the
    order written over all its lines, "_" a space; it adds no reading."""

    def test_a_class_over_several_lines_is_one_table_and_no_reading(self):
        source = ("N  dog  {犬}  N\n"
                  "class  lead_ins  even_though  if\n# more of them\nclass  lead_ins  Rust's\n"
                  "class  crate_nouns  crate\n")
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "core.lex"
            path.write_text(source, encoding="utf-8")
            run = subprocess.run([sys.executable, str(GENERATOR), "--classes", folder, str(path),
                                  str(pathlib.Path(folder) / "core.txt")], capture_output=True, text=True, cwd=ROOT)
            self.assertEqual(run.returncode, 0, run.stderr)
            tables = pathlib.Path(folder) / "engine" / "foundation"
            header = (tables / "word_classes.h").read_text(encoding="utf-8")
            definitions = (tables / "word_classes.cpp").read_text(encoding="utf-8")
            text = (pathlib.Path(folder) / "core.txt").read_text(encoding="utf-8")
        self.assertIn("extern WordClass const kLeadIns;", header)
        self.assertIn("extern WordClass const kCrateNouns;", header)
        self.assertIn('{\n    "even though",\n    "if",\n    "Rust\'s",\n};', definitions)
        self.assertNotIn("entry\tlead", text)
        self.assertNotIn("entry\tcrate", text)


class WordNetForms(unittest.TestCase):
    """Forms the rules would misspell ("submited", "reder") are refused
    unless the source gives them; WordNet's alternatives beside a regular
    form ("learnt") are not asked for."""
    WORDNET = {"verb.exc": "fitted fit\nlearnt learn\nsubmitted submit\nsubmitting submit\ntravelled travel\n",
               "adj.exc": "better good\nbetter well\nredder red\nreddest red\n"}
    # (what, source, error or None)
    CASES = [
        ("a verb without its doubled forms", "VT01  submit  {提出}su-  Vsu\n",
         "line 1: submit needs its irregular forms given: submitted submitting"),
        ("a second reading without them",
         "VT01  submit  {提出}su-  Vsu  past=submitted ing=submitting\nVI01  submit  {従}w-  VCw\n",
         "line 2: submit needs its irregular forms given"),
        ("an adjective without its degrees", "ADJ  red  {赤}-  ADJ\n",
         "line 1: red needs its irregular forms given: redder reddest"),
        ("a verb with its doubled forms", "VT01  submit  {提出}su-  Vsu  past=submitted ing=submitting\n", None),
        ("a past given in another spelling", "VT01  fit  {合}w-  VCw  past=fit ing=fitting\n", None),
        ("alternatives beside regular forms", "VT01  learn  {学}b-  VCb\nVI01  travel  {旅行}su-  Vsu\n", None),
        ("a degree that is another word's", "ADJ  good  {良}-  ADJ  comparative=better\nADJ  well  {元気}-  NAna\n",
         None),
    ]

    def test_forms_the_rules_misspell_are_asked_for(self):
        for what, source, error in self.CASES:
            with self.subTest(what):
                code, stderr = generate(source, wordnet=self.WORDNET)
                if error is None:
                    self.assertEqual(code, 0, stderr)
                else:
                    self.assertEqual(code, 1, stderr)
                    self.assertIn(error, stderr)

    def test_without_wordnet_the_source_is_taken_as_it_is(self):
        code, stderr = generate("VT01  submit  {提出}su-  Vsu\n")
        self.assertEqual(code, 0, stderr)


class Domains(unittest.TestCase):
    def test_domains_become_weights_and_the_paraphrases_set(self):
        text = []
        code, stderr = generate("N  library  {図書館}  N\n"
                                "N  library  {ライブラリ}  N  p=-20  domain=technical:1\n"
                                "VT01  compile  {コンパイル}su-  Vsu  domain=technical:3,mathematics:2\n", text)
        self.assertEqual(code, 0, stderr)
        lines = text[0].splitlines()
        library = [line.split("\t") for line in lines[lines.index("entry\tlibrary") + 1:][:4]]
        self.assertEqual([[field for field in line if field.startswith(("weights=", "domains="))] for line in library],
                         [[], [], ["weights=technical:1"], ["domains=technical"]])
        compile_ = [line.split("\t") for line in lines[lines.index("entry\tcompile") + 1:][:2]]
        self.assertIn("weights=technical:3,mathematics:2", compile_[0])
        self.assertIn("domains=technical,mathematics", compile_[1])
        # The verb's forms count and match by their base reading.
        compiled = lines[lines.index("entry\tcompiled") + 1]
        self.assertIn("base=", compiled)
        self.assertNotIn("weights=", compiled)


class PrepositionsOfTime(unittest.TestCase):
    def test_a_preposition_of_time_is_temporal_in_its_uses(self):
        text = []
        code, stderr = generate("PREP  from  {から}  OTHER  time\nPREP  of  {の}\n", text)
        self.assertEqual(code, 0, stderr)
        uses = {}
        lines = text[0].splitlines()
        for word in ("from", "of"):
            fpos = lines[lines.index("entry\t" + word) + 1].split("\t")
            uses[word] = next(field for field in fpos if field.startswith("features1="))
        self.assertEqual(uses, {"from": "features1=10000__________", "of": "features1=00000__________"})


class SeparableVerbs(unittest.TestCase):
    """A separable phrasal verb ("turn the light off") adds its verb's forms
    read apart, each needing the particle, and one reading of each particle."""

    def entries(self, source):
        text = []
        code, stderr = generate(source, text)
        self.assertEqual(code, 0, stderr)
        entries, name = {}, None
        for line in text[0].splitlines():
            fields = line.split("\t")
            if fields[0] == "entry":
                name = fields[1]
                entries[name] = []
            elif fields[0] == "fpos":
                entries[name].append(dict(field.split("=", 1) for field in fields[1:]))
        return entries

    def test_the_verb_apart_needs_its_particle_and_the_particle_closes_it(self):
        entries = self.entries("N  hand  {手}  N\n"
                               "VT01  turn_on  {つけ}-  VV  ing=turning_on idiom=5 separable\n"
                               "VT01  turn_off  {消}s-  VCs  idiom=5 separable\n"
                               "VT01  hand_in  {提出}su-  Vsu  idiom=5 separable\n")
        # The phrasal verb whole is kept as it is written; the verb apart
        # is no idiom and names the particle where a verb names the
        # preposition it needs.
        self.assertEqual([(r["pos"], r.get("idiom")) for r in entries["turn off"]], [("VT01", "5")])
        self.assertEqual([(r["pos"], r["features2"], r.get("idiom")) for r in entries["turn"]],
                         [("VT05", "on", None), ("VT05", "off", None)])
        self.assertEqual([(r["pos"], r["features2"]) for r in entries["turned"]], [("VT05", "on"), ("VT05", "off")])
        self.assertTrue(all("base" in r for r in entries["turned"] + entries["turning"]))
        # One reading of a particle, whichever verbs take it.
        self.assertEqual([(r["pos"], r["features0"]) for r in entries["off"]], [("ADV02", "off")])
        self.assertEqual([(r["pos"], r["features0"]) for r in entries["in"]], [("ADV02", "in")])
        # "hands" spelt as the verb's form keeps the noun's plural beside it.
        self.assertEqual(sorted(r["pos"] for r in entries["hands"]), ["N", "VT05"])

    def test_a_named_particle_of_two_words_is_read_as_one(self):
        entries = self.entries("VT01  take_into_account  {考慮}su-  Vsu  past=took_into_account "
                               "pastpart=taken_into_account idiom=5 separable=into_account\n")
        self.assertEqual([(r["pos"], r["features2"]) for r in entries["take"]], [("VT05", "into_account")])
        self.assertEqual([(r["pos"], r["features2"]) for r in entries["takes"]], [("VT05", "into_account")])
        self.assertEqual([(r["pos"], r["features2"]) for r in entries["taken"]], [("VT05", "into_account")])
        self.assertEqual([(r["pos"], r["features0"]) for r in entries["into account"]],
                         [("ADV02", "into_account")])


if __name__ == "__main__":
    unittest.main()
