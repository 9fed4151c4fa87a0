"""English words made of a known word and a prefix, with the Japanese their
parts give: "un-" before a participle or an adjective ("undocumented"
文書化されていない, "unclear" 明らかでない), "non-" before an adjective
("nonlinear" 非線形の), "re-" before a verb ("recompile" 再コンパイルする).
Only words WordNet has as words of that kind, and only where neither
dictionary translates them: the derived Japanese is plain, a dictionary's
own is better.  Used by gen_edict_lexicon.py.
"""

import re

import gen_lexicon

# An adjective's Japanese that says what the English says whatever its
# sense: "-able" 可能, "-ic"/"-al" 的.  Other adjectives are negated only when
# the core lexicon gives them, as EDICT's first gloss of an adjective is
# often another sense ("volatile" 険悪, whose "nonvolatile" is 不揮発性).
SURE_ADJECTIVE_ENDINGS = ("可能", "的")

# Japanese a prefix can stand before: a word in kanji or katakana, not one
# in hiragana or with a kana ending of its own.
PREFIXABLE = re.compile(r"^[\u4e00-\u9fff\u30a0-\u30ff]+$")


class KnownWord:
    """A word's first reading of a category in either dictionary, with its
    past participle when it is a transitive verb and whether the core
    lexicon gives it."""

    def __init__(self, category, english, cooked, jpos, participle=None, core=False):
        self.category, self.english, self.cooked, self.jpos = category, english, cooked, jpos
        self.participle = participle
        self.core = core  # the core lexicon's word

    def stem(self):
        """The Japanese inside the braces."""
        return self.cooked[1:self.cooked.index("}")]


def participle_of(english, keys):
    return keys.get("pastpart") or keys.get("past") or gen_lexicon.past_tense(english)


def derived_lines(known, lemmas, taken):
    """(category, english, cooked, jpos) of each derived word: known are the
    KnownWords, lemmas the WordNetWords, taken the words either dictionary
    gives already."""
    made = {}

    def add(category, english, cooked, jpos):
        if english not in taken and english not in made:
            made[english] = (category, english, cooked, jpos)

    for word in known:
        if word.category in ("VT01", "VT02") and word.jpos == "Vsu" and PREFIXABLE.match(word.stem()):
            # A thing no one has done this to: 文書化されていない.
            if word.participle and "un" + word.participle in lemmas.adjectives:
                add("ADJ", "un" + word.participle, "{" + word.stem() + "されていな}-", "ADJ")
            # Doing it again: 再コンパイルする.
            if "re" + word.english in lemmas.verbs and not word.stem().startswith("再"):
                add(word.category, "re" + word.english, "{再" + word.stem() + "}su-", "Vsu")
        elif word.category == "ADJ" and word.jpos in ("NAna", "NAno", "ADJ") and (
                word.core or word.stem().endswith(SURE_ADJECTIVE_ENDINGS)):
            stem = word.stem()
            if "un" + word.english in lemmas.adjectives:
                negated = stem + ("くな" if word.jpos == "ADJ" else "でな")
                add("ADJ", "un" + word.english, "{" + negated + "}-", "ADJ")
            if "non" + word.english in lemmas.adjectives and word.jpos != "ADJ" and PREFIXABLE.match(stem):
                add("ADJ", "non" + word.english, "{非" + stem + "}-", "NAna" if stem.endswith("的") else "NAno")
    return list(made.values())
