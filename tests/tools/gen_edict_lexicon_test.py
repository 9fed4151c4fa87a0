#!/usr/bin/env python3
"""The EDICT lexicon generator on a small EDICT of its own: all entries,
common ones first and the others only for words of English, one-word glosses
(nouns up to two words), the conjugation class and transitivity from the
tags, the core lexicon's words left to it, main meanings and shorter Japanese
first, field tags as subject domains, plurals, and irregular English forms
from WordNet."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
GENERATOR = ROOT / "tools" / "gen_edict_lexicon.py"

EDICT = """\
　？？？ /EDICT header/
書く [かく] /(v5k,vt) (1) to write/to compose/(P)/
行く [いく] /(v5k-s,vi) to go/to move/(P)/
走る [はしる] /(v5r,vi) (1) to run/(2) to travel (movement of vehicles)/(P)/
泳ぐ [およぐ] /(v5g,vi) to swim/(P)/
置く [おく] /(v5k,vt) to put/to place/(P)/
勉強 [べんきょう] /(n,vs) (1) study/(2) to study/(P)/
食べる [たべる] /(v1,vt) to eat/(P)/
大きい [おおきい] /(adj-i) big/large/great/(P)/
静か [しずか] /(adj-na) (1) quiet/silent/(P)/
自転車 [じてんしゃ] /(n) bicycle/bike/(P)/
自転車道 [じてんしゃどう] /(n) bicycle path/bicycle lane/bikeway/(P)/
単車 [たんしゃ] /(n) motorbike/bike/(P)/
珍品 [ちんぴん] /(n) curio/rare article/
医者 [いしゃ] /(n) (medical) doctor/physician/(P)/
子供 [こども] /(n) child/(P)/
豆類 [まめるい] /(n) beans/pulses/(P)/
食 [しょく] /(n) eating/(P)/
見限る [みかぎる] /(v5r,vt) to give up on/to turn one's back on/to abandon/(P)/
見捨てる [みすてる] /(v1,vt) to abandon/to desert/(P)/
発 [はつ] /(n,n-suf) (1) departure/(n,n-suf) (2) (abbr) engine/(P)/
機関 [きかん] /(n) (1) engine/(n) (2) agency/(P)/
煙草 [たばこ] /(n) (uk) tobacco/cigarette/(P)/
交じる [まじる] /(v5r,vi) to interest/(P)/
菜 [な] /(n) (1) greens/vegetables/(P)/
野菜 [やさい] /(n,adj-no) vegetable/(P)/
都市群 [としぐん] /(n) cities/(P)/
都市 [とし] /(n) city/(P)/
ニュース /(n) news/(P)/
ルビー /(n) ruby/(P)/
日本 [にほん] /(n) Japan/(P)/
図書館 [としょかん] /(n) library/(P)/
ライブラリー /(n) (1) library/(n) (2) book series/(n) (3) (comp) library (software, modules, images, etc.)/(P)/
ファームウェア /(n) (comp) firmware/
ディレクトリ /(n) (comp) directory/(P)/
名鑑 [めいかん] /(n) directory/
住所録 [じゅうしょろく] /(n) (1) address book/(2) directory/(P)/
部品 [ぶひん] /(n) widget/
装置 [そうち] /(n) (comp) widget/
生地 [きじ] /(n) (food) dough/
線 [せん] /(n) line/(P)/
報告書行 [ほうこくしょぎょう] /(n) (comp) report line/line/
防衛線 [ぼうえいせん] /(n) line of defence (defense)/lines (as in enemy lines, etc.)/
カルク /(n) (comp) spreadsheet/
スプレッドシート /(n) (comp) spreadsheet/
ジージップ /(n) (comp) gzip/
会議 [かいぎ] /(n) meeting/conference/(P)/
群書 [ぐんしょ] /(n) many books/
両者 [りょうしゃ] /(n) the two/(P)/
同 [どう] /(n) the same/(P)/
決め [ぎめ] /(n,n-suf) (uk) contracted regular payment/by the (month, week, etc.)/
ユーザー・ガイド /(n) user guide/users' guide/
ユーザーガイド /(n) user guide/users' guide/
操作方法 [そうさほうほう] /(n) user guide/how to operate/
烈日 [れつじつ] /(n) hot days/
紅玉 [こうぎょく] /(n) ruby/
有蓋 [ゆうがい] /(n,adj-no) covered/roofed/
クラッシュ /(n,vs) crash/(P)/
お手伝い [おてつだい] /(n) (1) helper/(n,vs) (2) help/assistance/(P)/
ひょっとすると /(adv) perhaps/possibly/(P)/
アクセス /(n,vs) access/(P)/
セレクト /(n,vs) select/(P)/
選ぶ [えらぶ] /(v5b,vt) to choose/to select/(P)/
バイパス /(n,vs) bypass/(P)/
利益 [りえき] /(n,vs) interest/profit/(P)/
破壊 [はかい] /(n,vs) (1) destruction/(2) (comp) crash/(P)/
確認 [かくにん] /(n,vs) confirmation/verification/validation/(P)/
設置 [せっち] /(n,vs) installation/establishment/(P)/
配備 [はいび] /(n,vs) deployment/(P)/
乗算 [じょうざん] /(n,vs) multiplication/(P)/
連想 [れんそう] /(n,vs) association/(P)/
付属 [ふぞく] /(n) associated/(P)/
美しい [うつくしい] /(adj-i) beautiful/(P)/
堅い [かたい] /(adj-i) hard/(P)/
"""
CORE = """\
VT01  eat  {食べ}-  VV
N  bean  {豆}  N
ADJ  interesting  {面白}-  ADJ
N  Ruby  {Ruby}  N  proper
N  Japan  {日本}  N  proper
VT01  meet  {会}w-  VCw  past=met
N  help  {助け}  N
"""
# WordNet's indexes: the words of English an entry not marked common may give.
LEMMAS = ("hot", "days", "ruby", "by", "the", "widget", "user", "guide", "firmware", "directory", "dough", "report", "line", "lines", "spreadsheet",
          "many", "books")
VERB_EXC = ("bypast bypass\nwrote write\nwritten write\nran run\nswam swim\nswum swim\nswimming swim\n"
            "putting put\n")
NOUN_EXC = "children child\n"
ADJ_EXC = "bigger big\nbiggest big\n"
# WordNet's adverbs: those whose first sense is made from an adjective (the
# pointer from the word) and "hardly", which no longer means "hard".
INDEX_ADV = ("  1 a licence line\n"
             "quietly r 1 1 \\ 1 0 00000100\n"
             "beautifully r 1 1 \\ 1 0 00000200\n"
             "interestingly r 1 1 \\ 1 0 00000300\n"
             "hardly r 2 1 \\ 2 0 00000400 00000500\n")
DATA_ADV = ("  1 a licence line\n"
            "00000100 02 r 01 quietly 0 001 \\ 00000010 a 0101 | in a quiet manner\n"
            "00000200 02 r 01 beautifully 0 001 \\ 00000011 a 0101 | in a beautiful manner\n"
            "00000300 02 r 02 interestingly 0 amusingly 0 002 \\ 00000012 a 0101 \\ 00000013 a 0201 | so as to "
            "interest\n"
            "00000400 02 r 01 hardly 0 000 | almost not\n"
            "00000500 02 r 01 hardly 0 001 \\ 00000014 a 0101 | with difficulty\n")


def generate():
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        (folder / "edict").write_bytes(EDICT.encode("euc_jp"))
        (folder / "core.lex").write_text(CORE, encoding="utf-8")
        for name, text in (("verb.exc", VERB_EXC), ("noun.exc", NOUN_EXC), ("adj.exc", ADJ_EXC)):
            (folder / name).write_text(text, encoding="utf-8")
        (folder / "index.noun").write_text("  1 a licence line\n" + "".join(f"{word} n 1 0\n" for word in LEMMAS) +
                                           "covered_bridge n 1 0\n", encoding="utf-8")
        (folder / "index.verb").write_text("access v 1 0\nbypass v 1 0\nselect v 1 0\ninterest v 1 0\n"
                                           "validate v 1 0\nconfirm v 1 0\nverify v 1 0\ninstall v 1 0\n"
                                           "deploy v 1 0\nassociate v 1 0\n", encoding="utf-8")
        (folder / "index.adj").write_text("covered a 1 0\n", encoding="utf-8")
        (folder / "index.adv").write_text(INDEX_ADV, encoding="utf-8")
        (folder / "data.adv").write_text(DATA_ADV, encoding="utf-8")
        out = folder / "edict.txt"
        subprocess.run([sys.executable, str(GENERATOR), str(folder / "edict"), str(folder / "core.lex"),
                        str(folder), str(out)], cwd=ROOT, check=True)
        return out.read_text(encoding="utf-8")


def entries(text):
    """headword -> [(category, cooked, jpos)] in order, and the forms' fpos lines."""
    found, headword, category = {}, None, None
    for line in text.splitlines():
        fields = line.split("\t")
        if fields[0] == "entry":
            headword = fields[1]
            found.setdefault(headword, [])
        elif fields[0] == "fpos":
            category = fields[1][len("pos="):]
            if not any(f.startswith("base=") for f in fields):
                found[headword].append([category, None, None])
        elif fields[0] == "para":
            values = dict(f.split("=", 1) for f in fields[1:])
            found[headword][-1][1:] = [values["cooked"], values["jpos"]]
    return found


class EdictLexicon(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = generate()
        cls.entries = entries(cls.text)

    def test_classes_and_transitivity(self):
        expected = {
            "write": [["VT01", "{書}k-", "VCk"]],
            "go": [["VI01", "{行}k-", "VCik"]],
            "run": [["VI01", "{走}r-", "VCr"]],
            "swim": [["VI01", "{泳}g-", "VCg"]],
            "study": [["N", "{勉強}", "N"], ["VT01", "{勉強}su-", "Vsu"]],
            "big": [["ADJ", "{大き}-", "ADJ"]],
            "quiet": [["ADJ", "{静か}-", "NAna"]],
            "child": [["N", "{子供}", "N"]],
            "possibly": [["ADV", "{ひょっとすると}", "ADV"]],
            # A noun that takes する, glossed by a word English has as a verb.
            "access": [["N", "{アクセス}", "N"], ["VT01", "{アクセス}su-", "Vsu"]],
            # After the verbs EDICT glosses as verbs.
            "select": [["N", "{セレクト}", "N"], ["VT01", "{選}b-", "VCb"], ["VT01", "{セレクト}su-", "Vsu"]],
            # No form of the core's noun "help".
            "helper": [["N", "{お手伝い}", "N"]],
        }
        for word, readings in expected.items():
            self.assertEqual(self.entries.get(word), readings, word)

    def test_alternatives_rank_first_senses_and_short_japanese_first(self):
        self.assertEqual([r[1] for r in self.entries["bike"]], ["{単車}", "{自転車}"])
        bike = self.text[self.text.index("entry\tbike\n"):]
        self.assertEqual([line.split("\t")[2] for line in bike.splitlines()[1:5:2]], ["pvalue=0", "pvalue=-20"])
        self.assertEqual(self.entries["bicycle path"], [["N", "{自転車道}", "N"]])

    def test_main_meanings_rank_before_later_glosses_and_marked_words(self):
        expected = {
            "abandon": ["{見捨て}-", "{見限}r-"],
            "engine": ["{機関}", "{発}"],
            # Usually written in kana: the reading, not the kanji.
            "tobacco": ["{たばこ}"],
        }
        for word, cooked in expected.items():
            self.assertEqual([r[1] for r in self.entries[word]], cooked, word)

    def test_only_a_loanword_gives_its_verb_of_suru(self):
        # The verb "interest" is no 利益する.
        self.assertNotIn(["VT01", "{利益}su-", "Vsu"], self.entries["interest"])
        self.assertIn(["VT01", "{バイパス}su-", "Vsu"], self.entries["bypass"])

    def test_a_noun_of_doing_gives_the_verb_it_is_the_doing_of(self):
        # "validation" 確認 gives "validate" 確認する, its forms spelt by rule;
        # only a verb English has: "multiplication" gives no "multiplicate".
        for verb, cooked in (("validate", "{確認}su-"), ("confirm", "{確認}su-"), ("verify", "{確認}su-"),
                             ("install", "{設置}su-"), ("deploy", "{配備}su-")):
            self.assertIn(["VT01", cooked, "Vsu"], self.entries[verb], verb)
        self.assertIn("validates", self.entries)
        self.assertIn("deployed", self.entries)
        self.assertNotIn("multiplicate", self.entries)
        # A form EDICT glosses as a word of its own stays that word alone.
        self.assertIn(["VT01", "{連想}su-", "Vsu"], self.entries["associate"])
        associated = self.text.split("entry\tassociated\n", 1)[1].split("\nentry\t", 1)[0]
        self.assertNotIn("base=", associated)
        self.assertIn("base=", self.text.split("entry\tassociates\n", 1)[1].split("\nentry\t", 1)[0])

    def test_what_is_left_out(self):
        # A core word and its forms, words of an entry not marked common, a
        # gloss of three words, a note.
        # Forms of core words: a regular plural, an -ing form.
        for word in ("eat", "beans", "eating", "curio", "rare article", "movement of vehicles", "medical"):
            self.assertNotIn(word, self.entries, word)
        # A form of a word of its own that is a core word: the verb keeps its
        # other forms.
        self.assertNotIn("interesting", self.entries)
        self.assertIn("interested", self.entries)
        self.assertEqual(self.entries["doctor"], [["N", "{医者}", "N"]])
        # A name of the core answers for its own spelling only.
        self.assertNotIn("Japan", self.entries)
        self.assertEqual(self.entries["ruby"], [["N", "{ルビー}", "N"]])

    def test_irregular_forms_come_from_wordnet(self):
        # Beside the regular ones ("bypassed" beside "bypast").
        for form in ("wrote", "written", "ran", "swam", "swum", "swimming", "children", "bigger", "biggest",
                     "bypast", "bypassed"):
            self.assertIn(form, self.entries, form)
        swum = next(line for line in self.text.splitlines() if line.startswith("fpos") and "base=" in line and
                    self.text.splitlines()[self.text.splitlines().index(line) - 1] == "entry\tswum")
        self.assertIn("features0=N", swum)
        self.assertIn("dictionary\tid=2", self.text)

    def test_a_verb_whose_past_is_its_base_has_its_past_and_participle(self):
        # WordNet lists only "putting"; "is put" and "put it yesterday" need
        # the past and the participle under the base's own spelling.
        lines = self.text.splitlines()
        at = lines.index("entry\tput")
        end = next(i for i in range(at + 1, len(lines)) if lines[i].startswith("entry\t"))
        forms = {line.split("features0=")[1][:4] for line in lines[at + 1:end] if line.startswith("fpos")}
        # The base, and the past that is also the passive participle, as
        # the core lexicon stores "cut".
        self.assertLessEqual({"B1T0", "D2T1"}, forms)
        self.assertIn("putting", self.entries)

    def test_a_plural_spelt_as_a_verb_form_is_stored_with_the_form(self):
        # "studies" is found as written, so morphology would not strip it to
        # the noun: the plural stands in its entry beside the verb's form.
        lines = self.text.splitlines()
        at = lines.index("entry\tstudies")
        fpos = [line for line in lines[at + 1:at + 3] if line.startswith("fpos")]
        self.assertEqual([line.split("\t")[1] for line in fpos], ["pos=VT01", "pos=N"])
        self.assertIn("features0=PPPC1100120M0__", fpos[1])
        self.assertIn("base=", fpos[1])
        # Not where the plural is no other word's form.
        self.assertNotIn("bicycles", self.entries)
    def test_a_gloss_that_is_another_nouns_plural_is_stored_plural(self):
        # The plural of an EDICT noun, of a -y noun; "news" is no
        # noun's plural, "greens" no other gloss's.
        lines = self.text.splitlines()

        def number_of(word):
            fpos = lines[lines.index("entry\t" + word) + 1]
            return fpos.split("features0=")[1][:3]

        self.assertEqual({word: number_of(word) for word in ("vegetables", "cities", "vegetable", "news", "greens")},
                         {"vegetables": "PPP", "cities": "PPP", "vegetable": "SSS", "news": "SSS", "greens": "SSS"})
        self.assertEqual(self.entries["vegetables"], [["N", "{菜}", "N"]])



def readings(text, word):
    """The base readings of a headword: (cooked, pvalue, weights) in order."""
    lines = text.splitlines()
    found, at = [], lines.index("entry\t" + word) + 1
    while at < len(lines) and not lines[at].startswith("entry\t"):
        fields = dict(field.split("=", 1) for field in lines[at].split("\t")[1:])
        if lines[at].startswith("fpos") and "base" not in fields:
            found.append([None, int(fields["pvalue"]), fields.get("weights", "")])
        elif lines[at].startswith("para"):
            found[-1][0] = fields["cooked"]
            # A paraphrase's domains are its reading's.
            assert fields.get("domains", "") == ",".join(w.split(":")[0] for w in found[-1][2].split(",") if w)
        at += 1
    return [tuple(reading) for reading in found]


class SubjectDomains(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = generate()

    def test_field_tags_give_domains_weighted_by_how_surely_the_word_names_them(self):
        expected = {
            # The everyday translation first; the computing one weakly.
            "library": [("{図書館}", 0, ""), ("{ライブラリー}", -20, "technical:1")],
            # The first translation of the domain: nearly; every one: wholly.
            "directory": [("{ディレクトリ}", 0, "technical:2"), ("{住所録}", -20, "")],
            "firmware": [("{ファームウェア}", 0, "technical:3")],
            "dough": [("{生地}", 0, "food:3")],
        }
        for word, translations in expected.items():
            self.assertEqual(readings(self.text, word), translations, word)

    def test_a_rare_later_translation_is_of_no_domain(self):
        # 装置 would win over 部品 wherever computing is active.
        self.assertEqual(readings(self.text, "widget"), [("{部品}", 0, ""), ("{装置}", -20, "")])

    def test_a_word_common_entries_know_takes_no_rare_translation(self):
        # Not 報告書行 of a rare entry, nor 名鑑.
        self.assertEqual(readings(self.text, "line"), [("{線}", 0, "")])

    def test_where_the_first_translation_is_the_loanword_the_domain_uses_it(self):
        self.assertEqual(readings(self.text, "crash"), [("{クラッシュ}", 0, ""), ("{破壊}", -20, "")])


class WholeEdict(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = generate()
        cls.entries = entries(cls.text)

    def test_entries_not_marked_common_give_words_of_english(self):
        # A loanword that renders the English word before one that does not.
        self.assertEqual([r[1] for r in self.entries["spreadsheet"]], ["{スプレッドシート}", "{カルク}"])
        self.assertIn("firmware", self.entries)
        self.assertNotIn("gzip", self.entries)
        # A noun only for a word English has as a noun, not as a word of a
        # noun phrase ("covered bridge").
        self.assertNotIn("covered", self.entries)

    def test_a_rare_phrase_is_a_loanword(self):
        # Without a middle dot first; not 操作方法, nor 烈日 for "hot days",
        # which would hide "on hot days" from the rules of times, nor the
        # technical 報告書行 for "report line".
        self.assertEqual([r[1] for r in self.entries["user guide"]], ["{ユーザーガイド}", "{ユーザー・ガイド}"])
        self.assertNotIn("hot days", self.entries)
        self.assertNotIn("report line", self.entries)

    def test_a_core_name_takes_only_common_entries_of_its_lower_case(self):
        self.assertEqual([r[1] for r in self.entries["ruby"]], ["{ルビー}"])

    def test_phrases_led_by_a_determiner_are_the_grammars(self):
        self.assertNotIn("many books", self.entries)
        self.assertNotIn("the same", self.entries)
        self.assertNotIn("by the", self.entries)
        self.assertEqual(self.entries["the two"], [["N", "{両者}", "N"]])

    def test_the_plural_of_a_noun_known_only_as_a_verbs_ing_form(self):
        self.assertNotIn("meeting", self.entries)
        self.assertEqual(self.entries["meetings"], [["N", "{会議}", "N"]])
        self.assertIn("features0=PPPC1100120M0__", self.text[self.text.index("entry\tmeetings\n"):][:200])

    def test_an_adverb_made_from_an_adjective_takes_its_translations(self):
        # A na-adjective's with に, an i-adjective's in く, the core's own
        # adjective's ("interesting" 面白い); not an adverb whose first sense
        # is no longer the adjective's ("hardly" of "hard").
        self.assertEqual(self.entries["quietly"], [["ADV", "{静かに}", "ADV"]])
        self.assertEqual(self.entries["beautifully"], [["ADV", "{美しく}", "ADV"]])
        self.assertEqual(self.entries["interestingly"], [["ADV", "{面白く}", "ADV"]])
        self.assertNotIn("hardly", self.entries)

    def test_a_rare_plural_gloss_ranks_below_the_singulars_plural(self):
        # 防衛線, then the plural of 線 ("line") as a later translation.
        lines = self.text.splitlines()
        at = lines.index("entry\tlines")
        end = next(i for i in range(at + 1, len(lines)) if lines[i].startswith("entry\t"))
        nouns = [line for line in lines[at + 1:end] if line.startswith("fpos\tpos=N")]
        self.assertEqual([(line.split("\t")[2], "base=" in line) for line in nouns],
                         [("pvalue=-40", False), ("pvalue=-20", True)])


if __name__ == "__main__":
    unittest.main()
