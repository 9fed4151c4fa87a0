#!/usr/bin/env python3
"""Makes a second system dictionary from EDICT, the Japanese-English
dictionary of Debian's edict package: all its entries, inverted into
English headwords with their Japanese translations.

    gen_edict_lexicon.py EDICT CORE_LEX WORDNET_DIR OUT

EDICT is the EUC-JP file (/usr/share/edict/edict), CORE_LEX the core
lexicon's source (its headwords are left to it), WORDNET_DIR the folder of
WordNet's exception lists (verb.exc, noun.exc, adj.exc) for irregular English
forms, of its indexes (index.noun, ...) for the words English has and of
its adverbs (data.adv) for those made from an adjective, OUT the dictionary
text to write (the format cdictcompile reads).

Of each entry, every gloss that is one English word (nouns: up to two)
becomes a reading of that word: EDICT's part-of-speech tags give the category
and the cooked Japanese (godan endings, ichidan, suru verbs, i- and
na-adjectives, adverbs, nouns), vt/vi the transitivity.  Several translations of one
word become its readings in order: those of entries marked common first
(the others give only words of English, and to a word the common ones know
only a reading of a domain), then earlier senses and glosses early in their
sense, abbreviations, archaic, rare and slang words late, then a loanword
that renders the English word and the shorter Japanese; all but the first
rank lower, and a word keeps its first few.  A sense's field tag
("comp", "med", "food", ...) makes its reading one of that subject domain,
kept beside the first few; its weight in domain counting tells how surely
the word names the domain.  A sense marked as usually written in kana gives
its reading.  Regular English forms are spelt by the rules the core
lexicon's generator uses, irregular ones come from WordNet, and a verb
whose past is its base ("put", "set") says so.  An adverb in
-ly that WordNet makes from an adjective ("uniquely" of "unique") and that
no dictionary glosses takes the adjective's first translation as an adverb
(一意に, 自動的に, 大きく).
"""

import collections
import difflib
import functools
import re
import sys
import unicodedata

import english_derivations
import gen_lexicon

# EDICT's godan tags: the romaji of the verb's last kana, and its class.
GODAN = {
    "v5k": ("く", "k", "VCk"), "v5k-s": ("く", "k", "VCik"), "v5g": ("ぐ", "g", "VCg"),
    "v5s": ("す", "s", "VCs"), "v5t": ("つ", "t", "VCt"), "v5r": ("る", "r", "VCr"),
    "v5u": ("う", "w", "VCw"), "v5m": ("む", "m", "VCm"), "v5b": ("ぶ", "b", "VCb"),
    "v5n": ("ぬ", "n", "VCn"),
}

# The p-value of a word's second and later translations in a category.
LATER_TRANSLATION_P = -20
# How many translations a word keeps in a category, besides the first of
# each subject domain: the rest are rarer synonyms that only slow the parse.
KEPT_TRANSLATIONS = 3

# EDICT's field tags and the subject domain each names.
FIELD_DOMAINS = {
    "comp": "technical", "engr": "technical", "elec": "technical", "electr": "technical",
    "telec": "technical", "mech": "technical", "internet": "technical",
    "math": "mathematics", "geom": "mathematics", "stat": "mathematics", "logic": "mathematics",
    "med": "medicine", "anat": "medicine", "physiol": "medicine", "pathol": "medicine", "pharm": "medicine",
    "embryo": "medicine",
    "law": "law",
    "food": "food",
    "music": "music",
    "sports": "sports", "baseb": "sports", "golf": "sports", "sumo": "sports", "MA": "sports", "horse": "sports",
    "biol": "biology", "bot": "biology", "zool": "biology", "genet": "biology", "biochem": "biology",
    "ornith": "biology", "ent": "biology", "ecol": "biology", "fish": "biology",
    "chem": "chemistry",
    "physics": "physics",
    "astron": "astronomy",
    "finc": "finance", "econ": "finance", "bus": "finance",
    "ling": "linguistics", "gramm": "linguistics",
    "mil": "military",
    "Buddh": "religion", "Shinto": "religion", "Christn": "religion",
    "geol": "geology", "geogr": "geology", "cryst": "geology", "paleo": "geology",
    "archit": "architecture",
    "mahj": "games", "shogi": "games", "go": "games", "hanaf": "games", "vidg": "games",
}
# The weight a domain reading adds to its domain's count (active at 3): a
# word all of whose translations are of the domain names it alone; one whose
# first translation is of it, nearly; one that has it among others, weakly.
ONLY_DOMAIN_WEIGHT = 3
FIRST_DOMAIN_WEIGHT = 2
LATER_DOMAIN_WEIGHT = 1

ENTRY = re.compile(r"^(\S+)(?: \[(\S+)\])? /(.*)/$")
WORD = re.compile(r"^[a-z][a-z-]*[a-z]$")
NOUN_PHRASE = re.compile(r"^[a-z][a-z-]*[a-z]( [a-z][a-z-]*[a-z])?$")
# A noun phrase led by a number word ("three years", "one sheet") is the
# grammar's to build: as one headword it hides the number from the counter
# rules (三年間, 一枚); so is one led by a determiner or a quantifier ("the
# same" ため, "many books" 群書, "new versions" ニューバージョン), but for
# "the" and a number word in a common entry ("the two" 両者).
NUMBER_WORDS = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
                "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
                "twenty", "thirty", "forty", "fifty", "hundred", "thousand", "million"}
DETERMINERS = {"the", "a", "an", "this", "that", "these", "those", "my", "your", "his", "her", "its", "our",
               "their", "many", "much", "few", "several", "some", "all", "every", "each", "other", "another",
               "no", "any", "more", "most", "less", "new"}


# Nor is a phrase of function words a noun ("by the" ぎめ).
PREPOSITIONS = {"about", "at", "by", "for", "from", "in", "into", "of", "off", "on", "out", "over", "to", "up",
                "with"}


def left_to_the_grammar(english, common):
    words = english.split(" ")
    if words[0] in NUMBER_WORDS or words[0] in PREPOSITIONS or (len(words) > 1 and words[-1] in DETERMINERS):
        return True
    return words[0] in DETERMINERS and not (words[0] == "the" and words[1:2] and words[1] in NUMBER_WORDS and common)


# A gloss's own notes: "(uk)", "(col)", "(1)", "(medical)".
NOTE = re.compile(r"\([^)]*\)")


# Consonants that Japanese hears alike, folded to one letter each, for
# telling a loanword that renders the English word from one that does not.
CONSONANT_CLASSES = {"k": "k", "g": "k", "c": "k", "q": "k", "x": "k", "s": "s", "z": "s", "j": "s",
                     "t": "t", "d": "t", "n": "n", "m": "m", "h": "h", "f": "h", "b": "b", "v": "b",
                     "p": "b", "r": "r", "l": "r"}
LOANWORD_LIKENESS = 0.6


def consonants(romaji):
    """The word's consonants folded into classes, runs of one class kept once."""
    folded = [CONSONANT_CLASSES[letter] for letter in romaji if letter in CONSONANT_CLASSES]
    return "".join(letter for i, letter in enumerate(folded) if i == 0 or folded[i - 1] != letter)


@functools.lru_cache(maxsize=None)
def katakana_romaji(japanese):
    """The romaji of a word in katakana, or None for any other word."""
    syllables = []
    for character in japanese:
        name = unicodedata.name(character, "")
        if name.startswith("KATAKANA LETTER "):
            syllables.append(name.rsplit(" ", 1)[1].lower())
        elif not name.startswith(("KATAKANA-HIRAGANA PROLONGED", "KATAKANA MIDDLE DOT")):
            return None
    return "".join(syllables)


@functools.lru_cache(maxsize=None)
def renders(japanese, english):
    """Whether the Japanese is a loanword in katakana that renders the English
    word (スプレッドシート for "spreadsheet", not カルク)."""
    romaji = katakana_romaji(japanese)
    if romaji is None:
        return False
    likeness = difflib.SequenceMatcher(None, consonants(romaji), consonants(english.replace("ph", "f"))).ratio()
    return likeness >= LOANWORD_LIKENESS


def renders_otherwise(japanese, english, rare):
    """1 for a loanword in katakana that does not render the English word,
    else 0; of a phrase or an entry not marked common, where the loanword is
    what technical Japanese writes ("user guide" ユーザーガイド, not 操作方法;
    "hypertext" ハイパーテキスト, not 超文面), 1 for all but the loanword that
    renders it."""
    if " " in english or rare:
        return 0 if renders(japanese, english) else 1
    return 1 if katakana_romaji(japanese) is not None and not renders(japanese, english) else 0


# The words WordNet's indexes know: of any part of speech (also as words of
# their phrases), and as nouns and as verbs of their own ("covered" is no
# noun for being a word of "covered_bridge").
WordNetWords = collections.namedtuple("WordNetWords", "all nouns verbs adjectives adverbs")


# The prefixes and suffixes that make English words of English words, for
# terms of a field WordNet lacks ("subtree", "linker", "virtualization").
ENGLISH_PREFIXES = ("sub", "super", "un", "re", "non", "multi", "inter", "pre", "post", "co", "de", "auto",
                    "meta", "micro", "hyper", "over", "under", "up", "down", "cross", "bi", "tri")
ENGLISH_SUFFIXES = ("er", "or", "ing", "ed", "able", "ability", "ity", "ness", "ize", "ise", "ization",
                    "isation", "ation", "ment", "less", "al", "ic", "ism", "ist", "ware", "s", "es")
# The shortest word that counts as one of a compound's ("tool" and "kit",
# not "read" and "me").
SHORTEST_PART = 3


def made_of_english(word, known):
    """Whether the word is English: known, or a known word with an English
    prefix or suffix, or two known words joined ("toolkit", "username")."""
    word = word.strip("-")
    if word in known:
        return True
    parts = [part for part in word.split("-") if part]
    if len(parts) > 1:
        return all(made_of_english(part, known) for part in parts)
    for prefix in ENGLISH_PREFIXES:
        if word.startswith(prefix) and len(word) - len(prefix) >= SHORTEST_PART and word[len(prefix):] in known:
            return True
    for suffix in ENGLISH_SUFFIXES:
        stem = word[:-len(suffix)]
        if word.endswith(suffix) and len(stem) >= SHORTEST_PART and (stem in known or stem + "e" in known):
            return True
    return any(word[:cut] in known and word[cut:] in known
               for cut in range(SHORTEST_PART, len(word) - SHORTEST_PART + 1))


def read_lemmas(folder):
    """The WordNetWords of WordNet's indexes."""
    words, kinds = set(), {}
    for kind in ("noun", "verb", "adj", "adv"):
        kinds[kind] = set()
        with open(f"{folder}/index.{kind}", encoding="utf-8", errors="replace") as index:
            for line in index:
                if not line.startswith(" "):
                    lemma = line.split(" ", 1)[0]
                    kinds[kind].add(lemma)
                    words.update(lemma.split("_"))
    return WordNetWords(words, kinds["noun"], kinds["verb"], kinds["adj"], adverbs_of_adjectives(folder))


def adverbs_of_adjectives(folder):
    """The adverbs whose first sense WordNet makes from an adjective (its
    pertainym pointer, from that word or from all of the synset):
    "uniquely", "automatically"; not "hardly", "shortly" or "fairly", whose
    first sense is no longer the adjective's."""
    made = set()
    with open(f"{folder}/data.adv", encoding="utf-8", errors="replace") as data:
        for line in data:
            if line.startswith(" "):
                continue
            fields = line.split(" | ", 1)[0].split()
            count = int(fields[3], 16)
            lemmas = [fields[4 + 2 * i].lower() for i in range(count)]
            at = 4 + 2 * count
            pointers = int(fields[at])
            sources = {int(fields[at + 1 + 4 * i + 3][:2], 16) for i in range(pointers)
                       if fields[at + 1 + 4 * i] == "\\"}
            for number, lemma in enumerate(lemmas, 1):
                # data.adv is in offset order, which is not sense order:
                # the index names the first sense (below).
                if sources & {0, number}:
                    made.add((lemma, int(fields[0])))
    firsts = set()
    with open(f"{folder}/index.adv", encoding="utf-8", errors="replace") as index:
        for line in index:
            if line.startswith(" "):
                continue
            fields = line.split()
            senses = int(fields[2])
            firsts.add((fields[0], int(fields[-senses])))
    return {lemma for lemma, _ in made & firsts}


def read_exceptions(path):
    forms = {}
    with open(path, encoding="utf-8") as exceptions:
        for line in exceptions:
            parts = line.split()
            if len(parts) == 2 and "_" not in line:
                forms.setdefault(parts[1], []).append(parts[0])
    return forms


# What the core lexicon answers for: words, every word it answers for (its
# headwords and their forms, the irregular ones it gives and the regular ones
# morphology makes); participles, the -ing forms of its verbs that are no
# headword of it, which EDICT may know as nouns ("meeting" 会議); names, its
# names in lower case ("john"); adjectives, the translations of each of its
# adjectives as (cooked, jpos, (p-value, domain weights)).
CoreWords = collections.namedtuple("CoreWords", "words participles names adjectives")


def core_words(path):
    """The CoreWords of the core lexicon's source."""
    words, headwords, participles, names, adjectives = set(), set(), set(), set(), {}
    with open(path, encoding="utf-8") as source:
        for text in source:
            text = text.split(" #", 1)[0].strip()
            if not text or text.startswith("#") or gen_lexicon.is_class_line(text):
                continue
            parts = text.split()
            if len(parts) < 2:
                continue
            if "proper" in parts[3:]:
                # A name answers for its own spelling only: "Ruby" the
                # language leaves EDICT's "ruby" the gem alone.
                words.add(parts[1].replace("_", " "))
                names.add(parts[1].replace("_", " ").lower())
                continue
            word = parts[1].replace("_", " ").lower()
            headwords.add(word)
            words.add(word)
            # The regular forms of its category: a noun's plural, a verb's
            # forms, an adjective's degrees ("helper" and "training" are no
            # forms of the nouns "help" and "train").
            if parts[0] == "N":
                words.add(gen_lexicon.third_person(word))
            elif parts[0].startswith("V"):
                words.update({gen_lexicon.third_person(word), gen_lexicon.past_tense(word),
                              gen_lexicon.present_participle(word)})
            elif parts[0].startswith("ADJ"):
                words.update(gen_lexicon.regular_degrees(word) or ())
                if len(parts) > 3:
                    adjectives.setdefault(word, []).append((parts[2], parts[3], core_keys_of_reading(parts[4:])))
            keys = dict(item.partition("=")[::2] for item in parts[3:])
            if parts[0].startswith("V") and " " not in word:
                participles.add(keys.get("ing", gen_lexicon.present_participle(word)).lower())
            for key, value in keys.items():
                if key in ("plural", "third", "past", "pastpart", "ing", "comparative", "superlative"):
                    words.add(value.replace("_", " ").lower())
                elif key == "forms":
                    words.update(form.partition(":")[0].replace("_", " ").lower() for form in value.split(","))
    return CoreWords(words, participles - headwords, names, adjectives)


def core_keys_of_reading(fields):
    """(p-value, ((domain, weight), ...)) of a core lexicon line's keys."""
    keys = dict(field.partition("=")[::2] for field in fields)
    domains = tuple((name, int(weight)) for name, _, weight in
                    (item.partition(":") for item in keys.get("domain", "").split(",") if item))
    return int(keys.get("p", 0)), domains


def adverb_spellings(adjective):
    """The spellings an adverb in -ly of the adjective may take: "uniquely",
    "simply", "happily", "automatically", "fully", "truly"."""
    spellings = {adjective + "ly"}
    if adjective.endswith("le"):
        spellings.add(adjective[:-1] + "y")
    if adjective.endswith("y"):
        spellings.add(adjective[:-1] + "ily")
    if adjective.endswith("ic"):
        spellings.add(adjective + "ally")
    if adjective.endswith("ll"):
        spellings.add(adjective + "y")
    if adjective.endswith("ue"):
        spellings.add(adjective[:-1] + "ly")
    return spellings


# The Japanese of an adverb made from an adjective's cooked Japanese, by the
# adjective's Japanese part of speech: 一意 → 一意に, 本当 → 本当に, 大き- → 大きく.
ADVERB_ENDINGS = {"NAna": "に", "NAno": "に", "ADJ": "く"}


def adverbs_of(adjectives, adverbs, taken):
    """(english, cooked, p-value, domain weights) of each adverb in -ly
    WordNet makes from one of the adjectives ({english: [(cooked, jpos, (p,
    domain weights))]}) that is no word taken, one a translation of the
    adjective, in its order: "uniquely" 独特に, and in software's texts 一意に."""
    made, seen = [], set()
    for adjective, translations in sorted(adjectives.items()):
        for adverb in sorted(adverb_spellings(adjective) & adverbs - taken):
            for cooked, jpos, (p, domains) in translations:
                match = re.fullmatch(r"\{([^{}]+)\}-", cooked)
                if jpos not in ADVERB_ENDINGS or not match:
                    continue
                # Two adjectives may make one adverb ("economically" of
                # "economic" and "economical", 経済的に each): once.
                japanese = "{" + match.group(1) + ADVERB_ENDINGS[jpos] + "}"
                if (adverb, japanese) not in seen:
                    seen.add((adverb, japanese))
                    made.append((adverb, japanese, p, domains))
    return made


# EDICT's notes on a sense that make its word a poor first choice, with how
# far each pushes it down: abbreviations, archaic, obsolete, rare, slang,
# vulgar and other marked words.
NOTE_PENALTY = {
    "abbr": 3, "arch": 6, "obs": 6, "obsc": 6, "rare": 4, "sl": 3, "m-sl": 3, "male-sl": 3,
    "vulg": 6, "X": 6, "derog": 4, "poet": 3, "chn": 2, "col": 1, "hon": 1, "hum": 1,
}


class Sense:
    """One gloss of an entry with what ranks it: the part-of-speech tags
    carried forward, the sense's number, the gloss's place within its sense,
    and the sense's notes ("uk": usually written in kana)."""

    def __init__(self, tags, number, place, notes, gloss):
        self.tags, self.number, self.place, self.notes, self.gloss = tags, number, place, notes, gloss

    def penalty(self):
        return sum(NOTE_PENALTY.get(note, 0) for note in self.notes)

    def domain(self):
        """The subject domain its field tag names, or None."""
        fields = [note for note in self.notes if note in FIELD_DOMAINS]
        return FIELD_DOMAINS[min(fields)] if fields else None


LEADING_NOTE = re.compile(r"^\(([^)]*)\)\s*")
TAG_LIST = re.compile(r"^[a-z0-9-]+(,[a-z0-9-]+)*$")


def senses(glosses):
    """A Sense for each gloss, tags and notes carried forward within a sense."""
    tags, number, place, notes = [], 0, 0, set()
    for gloss in glosses:
        gloss = gloss.strip()
        while gloss.startswith("("):
            match = LEADING_NOTE.match(gloss)
            if not match:
                break
            inner = match.group(1)
            if inner.isdigit():
                number, place, notes = int(inner) - 1, 0, set()
            elif TAG_LIST.match(inner) and any(
                    t.startswith(("n", "v", "adj", "adv")) for t in inner.split(",")):
                tags = inner.split(",")
            else:
                notes |= set(inner.split(","))
            gloss = gloss[match.end():]
        yield Sense(tags, number, place, frozenset(notes), NOTE.sub("", gloss).strip() if "(" in gloss else gloss)
        place += 1


def cooked_and_category(japanese, tags, gloss):
    """(category, english, cooked, jpos) of a gloss under the tags, or None."""
    transitive = "vi" not in tags
    verb_category = "VT01" if transitive else "VI01"
    for tag in tags:
        if tag in GODAN and gloss.startswith("to "):
            kana, romaji, jpos = GODAN[tag]
            if japanese.endswith(kana):
                return verb_category, gloss[3:], "{" + japanese[:-1] + "}" + romaji + "-", jpos
        if tag == "v1" and gloss.startswith("to ") and japanese.endswith("る"):
            return verb_category, gloss[3:], "{" + japanese[:-1] + "}-", "VV"
        if tag == "vs-i" and gloss.startswith("to ") and japanese.endswith("する"):
            return verb_category, gloss[3:], "{" + japanese[:-2] + "}su-", "Vsu"
        if tag == "vs" and gloss.startswith("to "):
            return verb_category, gloss[3:], "{" + japanese + "}su-", "Vsu"
    if gloss.startswith("to "):
        return None
    if "adj-i" in tags and japanese.endswith("い"):
        return "ADJ", gloss, "{" + japanese[:-1] + "}-", "ADJ"
    if "adj-na" in tags:
        return "ADJ", gloss, "{" + japanese + "}-", "NAna"
    # An adverb in -ly: EDICT's adverbs glossed by other words ("extra" 別に)
    # are mostly the English word's adjective, which the parse would lose.
    if "adv" in tags and "n" not in tags and gloss.endswith("ly"):
        return "ADV", gloss, "{" + japanese + "}", "ADV"
    if "n" in tags:
        return "N", gloss, "{" + japanese + "}", "N"
    return None


# The endings that make a verb's noun of doing, with the verb's ending each
# comes from: "validation" of "validate", "installation" of "install",
# "verification" of "verify", "optimization" of "optimize", "deletion" of
# "delete", "deployment" of "deploy".
NOUN_OF_DOING_ENDINGS = (("ization", "ize"), ("isation", "ise"), ("ification", "ify"), ("ation", "ate"),
                         ("ation", ""), ("ation", "e"), ("etion", "ete"), ("ment", ""))


# How a verb made from a noun of doing is derived (False: glossed as itself,
# True: the verb of a loanword).
NOUN_OF_DOING = 2


def verbs_of_doing(noun, verbs):
    """The verbs English has whose noun of doing the noun is."""
    return sorted({noun[:-len(ending)] + verb_ending for ending, verb_ending in NOUN_OF_DOING_ENDINGS
                   if noun.endswith(ending) and len(noun) > len(ending) + 2} & verbs)


def readings_of_gloss(japanese, tags, gloss, verbs):
    """(category, english, cooked, jpos, derived) of each reading the gloss
    gives: its own, and for a loanword that takes する and renders a word
    English also has as a verb ("access" アクセス), that verb too
    (アクセスする), derived: it ranks after the verbs EDICT glosses as verbs
    ("select" 選ぶ before セレクトする).  Not of other nouns: the verb "interest"
    is no 利益する.  A noun of doing that takes する gives the verb it is the
    doing of ("validation" 確認 gives "validate" 確認する), which EDICT
    seldom glosses as a verb of its own: derived further (NOUN_OF_DOING), it
    ranks after those and takes no subject domain, which was the noun's
    (命令 is a statement of a program, but no way to state a thing)."""
    made = cooked_and_category(japanese, tags, gloss)
    if made is None:
        return []
    readings = [made + (False,)]
    category, english, _, _ = made
    verb_category = "VI01" if "vi" in tags else "VT01"
    if category == "N" and "vs" in tags and english in verbs and renders(japanese, english):
        readings.append((verb_category, english, "{" + japanese + "}su-", "Vsu", True))
    if category == "N" and "vs" in tags and " " not in english:
        readings.extend((verb_category, verb, "{" + japanese + "}su-", "Vsu", NOUN_OF_DOING)
                        for verb in verbs_of_doing(english, verbs))
    return readings


# Verbs whose past and participle are spelt as the base ("is put", "was
# set"): WordNet's exception list names only forms that differ from it, so
# it never gives these.
UNCHANGED_PAST = {"bet", "bid", "broadcast", "burst", "cast", "cost", "cut", "fit", "hit", "hurt", "let", "put",
                  "quit", "rid", "set", "shed", "shut", "slit", "split", "spread", "thrust", "upset", "wet"}


def keys_of(category, english, exceptions):
    """The irregular forms of the word, as the core lexicon writes them."""
    verbs, nouns, adjectives = exceptions
    keys = {}
    if category in ("VT01", "VI01"):
        forms = [form for form in verbs.get(english, []) if not form.endswith("ing")]
        if english in UNCHANGED_PAST:
            forms = forms or [english]
        # Participles end in n (eaten, given) or take u where the past has a
        # (swum beside swam, sung beside sang).
        participles = [form for form in forms if form.endswith("n")] or [
            form for form in forms if len(forms) == 2 and "u" in form and "a" in (set(forms) - {form}).pop()]
        pasts = [form for form in forms if form not in participles]
        if pasts or participles:
            keys["past"] = (pasts or participles)[0]
            keys["pastpart"] = (participles or pasts)[0]
        for form in verbs.get(english, []):
            if form.endswith("ing"):
                keys["ing"] = form
    elif category == "N" and english in nouns:
        keys["plural"] = nouns[english][0]
    elif category == "ADJ" and english in adjectives:
        for form in adjectives[english]:
            keys["comparative" if form.endswith("er") else "superlative"] = form
    return keys


def is_regular_plural(english, nouns):
    """Whether the gloss is the regular plural of another noun ("requirements"
    of "requirement", "boxes" of "box", "cities" of "city")."""
    if not english.endswith("s"):
        return False
    candidates = {english[:-1], english[:-2], english[:-3] + "y"}
    return any(singular in nouns and english in (singular + "s", gen_lexicon.third_person(singular))
               for singular in candidates if singular)


@functools.lru_cache(maxsize=None)
def encodable(text):
    try:
        text.encode("cp932")
        return True
    except UnicodeEncodeError:
        return False


def edict_translations(edict_path, core, wordnet):
    """{(english, category, cooked): [rank, jpos, domains, trusted, loanword]}:
    each translation with its best rank, the subject domains of the senses
    that give it, whether it is common or a loanword of the English word, and
    whether it is that loanword."""
    found = {}
    with open(edict_path, encoding="euc_jp", errors="replace") as edict:
        for order, line in enumerate(edict):
            match = ENTRY.match(line.rstrip("\n"))
            if not match:
                continue
            # Entries marked common rank above all others.
            rare = 0 if "/(P)/" in line + "/" else 1
            written, reading = match.group(1), match.group(2) or match.group(1)
            for sense in senses(match.group(3).split("/")):
                # Most glosses are longer phrases, which no reading takes.
                if not sense.gloss or sense.gloss == "(P)" or sense.gloss.count(" ") > 2:
                    continue
                # A word usually written in kana is given in kana.
                japanese = reading if "uk" in sense.notes else written
                if not encodable(japanese) or "\ufffd" in japanese:
                    continue
                # An entry not marked common gives only words of English,
                # a phrase only as a loanword (below): most of them give
                # nothing, which is soonest seen here.
                # A sense of a subject field ("(comp)", "(med)") names a term
                # of that field, English even where WordNet lacks it when it
                # is made of English words ("linker" リンカ, "toolkit"); not a
                # name of a program or a file ("gzip", "readme").
                field = sense.domain() is not None and all(
                    made_of_english(word, wordnet.all)
                    for word in (sense.gloss[3:] if sense.gloss.startswith("to ") else sense.gloss).split(" "))
                if rare:
                    words = (sense.gloss[3:] if sense.gloss.startswith("to ") else sense.gloss).split(" ")
                    if not (field or all(word in wordnet.all for word in words)) or (
                            len(words) > 1 and katakana_romaji(japanese) is None):
                        continue
                for category, english, cooked, jpos, derived in readings_of_gloss(japanese, sense.tags, sense.gloss,
                                                                                  wordnet.verbs):
                    pattern = NOUN_PHRASE if category == "N" else WORD
                    if not pattern.match(english) or left_to_the_grammar(english, not rare):
                        continue
                    # An entry not marked common gives only words of English:
                    # not file or program names ("readme" りどめ, "gzip"), and
                    # a noun only for a word English has as a noun (not 有蓋
                    # for "covered").
                    in_wordnet = all(word in wordnet.all for word in english.split(" "))
                    if rare and ((not in_wordnet and not field) or
                                 (in_wordnet and category == "N" and " " not in english and
                                  english not in wordnet.nouns)):
                        continue
                    # Nor a word the core has as a name: "john" (亡八) beside
                    # "John"; nor a phrase but a loanword ("user guide"
                    # ユーザーガイド): its words read better one by one than
                    # 烈日 for "hot days", which hides "on hot days" from the
                    # rules of times, or 最終バージョン for "latest version".
                    if rare and (english in core.names or (" " in english and not renders(japanese, english))):
                        continue
                    # A core verb's -ing form that EDICT knows as a noun
                    # ("meeting" 会議) is the core's, but its plural
                    # ("meetings") is EDICT's to give.
                    if english in core.words and not (category == "N" and english in core.participles):
                        continue
                    # Earlier senses, and glosses early in their sense, name
                    # the word's main meaning; marked words come late; then a
                    # loanword that renders the English word, and the shorter
                    # Japanese first.
                    rank = (rare, derived, 2 * sense.number + sense.place + sense.penalty(),
                            renders_otherwise(japanese, english, rare), written_length(japanese), order)
                    key = (english, category, cooked)
                    known = found.get(key)
                    if known is None:
                        found[key] = known = [rank, jpos, set(), not rare or renders(japanese, english),
                                              renders(japanese, english)]
                    elif rank < known[0]:
                        known[0], known[1] = rank, jpos
                    domain = sense.domain() if derived != NOUN_OF_DOING else None
                    if domain:
                        known[2].add(domain)
    return found


def written_length(japanese):
    """The length of the word as written, and then whether a middle dot parts
    it: ユーザーガイド before ユーザー・ガイド."""
    return len(japanese.replace("・", "")), "・" in japanese


def kept_translations(found):
    """[(english, category, cooked, jpos, domains, common, of_a_noun_of_doing)]
    in rank order: of each
    word and category the first few translations and the first of each
    subject domain, those of entries not marked common only for words the
    common ones lack or for a domain.  A later translation is of its domain
    only when it is common or a loanword of the English word, and the first
    is no such loanword: a rare one ("line" 報告書行) would win over the word's main
    translation wherever the domain is active, and where the first is the
    loanword ("crash" クラッシュ) the domain's texts use it too (not 破壊)."""
    ranked = sorted(found.items(), key=lambda item: (item[1][0], item[0]))
    # Entries not marked common fill the words common ones lack; a word that
    # common entries know takes from the others only a reading of a domain
    # ("char" keeps 焦がす, not the fish イワナ, which would make a line of C
    # a noun phrase).
    known = {english for (english, _, _), (rank, *_) in ranked if rank[0] == 0}
    kept, count, domains_seen, first_is_loanword = [], {}, set(), {}
    for (english, category, cooked), (rank, jpos, domains, trusted, loanword) in ranked:
        group = (english, category)
        first_is_loanword.setdefault(group, loanword)
        if group in count and (not trusted or first_is_loanword[group]):
            domains = set()
        new_domains = {(group, domain) for domain in domains} - domains_seen
        if rank[0] == 1 and english in known and not new_domains:
            continue
        if count.get(group, 0) >= KEPT_TRANSLATIONS and not new_domains:
            continue
        count[group] = count.get(group, 0) + 1
        domains_seen |= new_domains
        kept.append((english, category, cooked, jpos, frozenset(domains), rank[0] == 0, rank[1] == NOUN_OF_DOING))
    return kept


def domain_weights(kept):
    """{index in kept: ((domain, weight), ...)} for the readings of a domain."""
    by_word = {}
    for index, (english, *_) in enumerate(kept):
        by_word.setdefault(english, []).append(index)
    weights = {}
    for indices in by_word.values():
        first_of_category = {}
        for index in indices:
            first_of_category.setdefault(kept[index][1], index)
        for index in indices:
            domains = kept[index][4]
            weighted = []
            for domain in sorted(domains):
                if all(domain in kept[other][4] for other in indices):
                    weight = ONLY_DOMAIN_WEIGHT
                elif first_of_category[kept[index][1]] == index:
                    weight = FIRST_DOMAIN_WEIGHT
                else:
                    weight = LATER_DOMAIN_WEIGHT
                weighted.append((domain, weight))
            if weighted:
                weights[index] = tuple(weighted)
    return weights


def lexicon_lines(edict_path, core, wordnet, exceptions):
    """(category, english, cooked, jpos, keys, plural, domains, of_doing) in
    the order readings rank; plural tells a noun gloss that is another noun's
    plural, domains the reading's subject domains with their weights,
    of_doing a verb made from its noun of doing."""
    kept = kept_translations(edict_translations(edict_path, core, wordnet))
    weights = domain_weights(kept)
    # An adverb in -ly of an adjective either dictionary knows, which no
    # dictionary glosses: the core's adjective before EDICT's.
    adjectives = {}
    for index, (english, category, cooked, jpos, *_) in enumerate(kept):
        if category == "ADJ":
            later = LATER_TRANSLATION_P if english in adjectives else 0
            adjectives.setdefault(english, []).append((cooked, jpos, (later, weights.get(index, ()))))
    adjectives.update(core.adjectives)
    glossed = core.words | {english for english, category, *_ in kept if category == "ADV"}
    for english, cooked, p, domains in adverbs_of(adjectives, wordnet.adverbs, glossed):
        yield "ADV", english, cooked, "ADV", {"p": str(p)} if p else {}, False, domains, False
    # A core noun's regular plurals are the core's already: only EDICT's
    # own nouns can make a gloss a plural.
    nouns = {english for english, category, *_ in kept if category == "N"}
    # Of one word's translations in one category, the first is the one the
    # parser should pick: the others rank lower.
    earlier = {}
    for index, (english, category, cooked, jpos, _, common, of_doing) in enumerate(kept):
        keys = keys_of(category, english, exceptions)
        later = earlier.get((english, category), 0)
        earlier[(english, category)] = later + 1
        if later:
            keys["p"] = str(LATER_TRANSLATION_P)
        plural = category == "N" and is_regular_plural(english, nouns)
        # The plural of a noun glossed on its own is stored beside the
        # singular's plurals: above them when common ("glasses" 眼鏡, "rights"
        # 利権), below them when not ("lines" 防衛線).
        if plural and not common:
            keys["p"] = str(2 * LATER_TRANSLATION_P)
        # A noun spelt as a core verb's -ing form gives its plural alone
        # ("meetings" 会議): the singular stays the verb's.
        if category == "N" and english in core.words:
            english, plural = gen_lexicon.third_person(english), True
        yield category, english, cooked, jpos, keys, plural, weights.get(index, ()), of_doing


def known_words(core_path, lines):
    """The first reading of each word and category of both dictionaries, as
    english_derivations.KnownWord: what a prefix can make a new word of."""
    known = {}
    for reading in gen_lexicon.read_source(core_path):
        if reading.base is None and " " not in reading.headword:
            participles = [form.headword for form in reading.forms
                           if form.features[0][:1] in ("N", "D") and form.features[0][3:4] == "1"]
            known.setdefault((reading.headword, reading.category), english_derivations.KnownWord(
                reading.category, reading.headword, reading.cooked, reading.jpos, (participles or [None])[0], True))
    for category, english, cooked, jpos, keys, *_ in lines:
        if " " not in english:
            participle = english_derivations.participle_of(english, keys) if category in ("VT01", "VT02") else None
            known.setdefault((english, category), english_derivations.KnownWord(category, english, cooked, jpos,
                                                                                participle))
    return list(known.values())


def main(argv):
    if len(argv) != 5:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    edict_path, core_path, wordnet, out = argv[1:]
    exceptions = tuple(read_exceptions(f"{wordnet}/{kind}.exc") for kind in ("verb", "noun", "adj"))
    core = core_words(core_path)
    readings = []
    lemmas = read_lemmas(wordnet)
    lines = list(lexicon_lines(edict_path, core, lemmas, exceptions))
    glossed = {line[1].lower() for line in lines}
    lines += [(category, english, cooked, jpos, keys_of(category, english, exceptions), False, (), False)
              for category, english, cooked, jpos in english_derivations.derived_lines(
                  known_words(core_path, lines), lemmas, glossed | core.words)]
    for number, (category, english, cooked, jpos, keys, plural, domains, of_doing) in enumerate(lines, 1):
        try:
            base = gen_lexicon.readings_of_line(category, english, cooked, jpos, keys, number)[0]
        except gen_lexicon.LexiconError:
            continue
        base.domains = domains
        # WordNet's irregular past is a form beside the regular one, not
        # instead of it ("bypast" and "bypassed").
        if "past" in keys:
            regular = {key: value for key, value in keys.items() if key not in ("past", "pastpart")}
            known = {form.headword for form in base.forms}
            for form in gen_lexicon.readings_of_line(category, english, cooked, jpos, regular, number)[0].forms:
                if form.headword not in known:
                    form.base = base
                    base.forms.append(form)
        # A plural glossed as a headword of its own ("vegetables" of 菜) is
        # stored plural, as the core lexicon stores its irregular plurals, so
        # that it agrees with "these" and a plural verb.
        if plural:
            base.features[0] = gen_lexicon.IRREGULAR_PLURAL_NOUN
        # A noun whose regular plural spells a word of the core lexicon
        # ("doe", "does" of "do"; "attache", "attaches") is stored without
        # one, so that morphology makes no 雌鹿 to rival the core's verb.
        elif category == "N" and gen_lexicon.third_person(english) in core.words:
            base.features[0] = gen_lexicon.UNCOUNTABLE_NOUN
        # Degrees spelt by rule are an English adjective's: a noun EDICT
        # glosses as an adjective ("joy" 嬉しい) has none.
        if english not in lemmas.adjectives:
            base.forms = [form for form in base.forms if not form.by_rule]
        # A form that is a word of the core lexicon ("interesting" of
        # "interest") is left to the core, as the word itself would be.
        base.forms = [form for form in base.forms if form.headword.lower() not in core.words]
        # A verb made from its noun of doing leaves a form EDICT glosses as a
        # word of its own to that word ("associated" 付属, not the past of
        # "associate" 連想する).
        if of_doing:
            base.forms = [form for form in base.forms if form.headword.lower() not in glossed]
        readings.extend([base] + base.forms)
    text = gen_lexicon.write_text(readings, source="EDICT (" + edict_path + ")", dictionary_id=2)
    with open(out, "w", encoding="utf-8") as written:
        written.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
