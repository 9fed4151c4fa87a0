#!/usr/bin/env python3
"""Turns the readable core lexicon (data/lexicon/core.lex) into dictionary
text (data/lexicon/core.txt), which the build compiles with cdictcompile into
the engine's core system dictionary.

    gen_lexicon.py [--check] [--wordnet DIR] [--classes DIR] SOURCE OUT

writes OUT (with --check: exits 1 when OUT is not what SOURCE gives).  The
build runs it into <build>/generated/data/lexicon/core.txt; the text is never
kept in git.  With --wordnet, the folder of WordNet's exception lists, a verb
or an adjective whose irregular forms the source does not give is refused.
With --classes, the generated tree where the source's word classes are
written as C++ tables (engine/foundation/word_classes.h and .cpp).

The source format is described in doc/core-lexicon.md.  The generator checks
every line (known categories and Japanese parts of speech, well-formed cooked
Japanese, keys its category takes, forms that do not repeat) and derives the
feature strings of each category and of its irregular forms, which it stores
as conjugated forms linked to their base reading.  Regular inflections are
left to the engine's morphology.
"""

import os
import re
import sys

GRAMMAR = "tools/grammar"

# ---- Feature strings ---------------------------------------------------------

NOUN_USE = "000000000000000"
PROPER_USE = "010000000000000"
NOUN_CLASS = "________________________"
# A noun of an act spelt as a verb's -ing form, which a noun compound takes
# before the verb ("image processing library" 画像処理ライブラリ).
COMPOUND_NOUN_CLASS = "1_______________________"
# A noun of an act spelt as its verb's past participle ("input", "split"),
# which a noun compound takes before the noun rather than the participle
# ("the input file" 入力ファイル, not 入力されたファイル).
PARTICIPLE_NOUN_CLASS = "01______________________"
ADVERB = "111100100000____________"
# A sentence adverb ("however", "of course") says how its clause stands to
# what came before; it may also stand at the clause's front between commas
# or end it after one ("The program, however, is free").
SENTENCE_ADVERB = "111110100000____________"
# An adverb that names a time ("next week", "last year") may also stand where
# a time does after "the end of" ("the end of last year" 去年末).
TIME_ADVERB = "111100101000____________"
# "less" before a plain adjective makes it a comparison downward ("less
# expensive than a taxi"); it modifies nothing else.
LESSER_ADVERB = "00000000000000001_______"
# An adverb of degree ("very", "quite") also says how much of the adverb
# after it ("very early" とても早く).
DEGREE_ADVERB = "111100110000____________"


# Nouns as the engine's compiled dictionaries store them: the plural suffix
# rule of morphology derives "dogs" from a reading with exactly these.
SINGULAR_NOUN = "SSSC1101110M0__"
IRREGULAR_PLURAL_NOUN = "PPPC1100120M0__"
UNCOUNTABLE_NOUN = "SSSU1101110M0__"
PROPER_NOUN = "SSSC1112110M0__"


# ---- Regular English verb forms ------------------------------------------------

VOWELS = "aeiou"


def ends_consonant_y(word):
    return len(word) >= 2 and word.endswith("y") and word[-2] not in VOWELS


def third_person(word):
    if word.endswith(("s", "x", "z", "ch", "sh", "o")):
        return word + "es"
    if ends_consonant_y(word):
        return word[:-1] + "ies"
    return word + "s"


def past_tense(word):
    if word.endswith("e"):
        return word + "d"
    if ends_consonant_y(word):
        return word[:-1] + "ied"
    return word + "ed"


def present_participle(word):
    if word.endswith("ie"):
        return word[:-2] + "ying"
    if word.endswith("e") and not word.endswith(("ee", "ye", "oe")):
        return word[:-1] + "ing"
    return word + "ing"


# Verb forms: letter, tense, whether it is a participle (passive when
# transitive, perfect), subject number and person.
VERB_FORMS = {
    "base": ("B", "1", False, "__"),
    "third": ("S", "1", False, "S3"),
    "past": ("D", "2", False, "__"),
    "pastpart": ("N", "0", True, "__"),
    "pastandpart": ("D", "2", True, "__"),
    "ing": ("G", "0", False, "__"),
    "present": ("P", "1", False, "__"),
    "firstperson": ("P", "1", False, "P1"),
}

# An idiom led by "be" ("be in charge of") is stored with every form "be"
# has beside the base, third person, past, participle and -ing its line
# gives: "I am in charge of", "we are", "they were", "I'm", "you're".
BE_FORMS = (("am", "firstperson"), ("'m", "firstperson"), ("are", "present"), ("'re", "present"),
            ("were", "past"))


# The complements a verb takes besides an object ("takes=that,to,ing"): a
# clause without "that" ("make sure it works"), a to-infinitive ("want to
# eat") and an -ing form ("like swimming").  "complement": a verb of
# becoming or remaining takes what its subject becomes or stays, an
# adjective or a noun phrase ("become available", "remain a section"); a
# transitive verb, what its object becomes or is held to be ("make it
# easier", "find it useful").  "done": an object and its past participle
# say what the subject has someone do to it ("had my hair cut").
VERB_COMPLEMENTS = ("that", "to", "ing")
VERB_TAKES = VERB_COMPLEMENTS + ("complement", "done")


def verb_features(form, transitive, takes=(), phrasal=False):
    letter, tense, participle, subject = VERB_FORMS[form]
    passive = "1" if participle and transitive else "0"
    perfect = "1" if participle else "0"
    complements = "".join("1" if complement in takes else "0" for complement in VERB_COMPLEMENTS)
    complement = "1" if "complement" in takes else "_"
    done = "1" if "done" in takes else "_"
    return (letter + tense + ("T" if transitive else "I") + passive + subject + "0" + perfect +
            "00" + complements + "_" + ("1" if phrasal else "0") + "_" * 4 + complement + "_" * 4 + done)


ADJECTIVE_DEGREES = {"plain": "P", "comparative": "C", "superlative": "S"}

# Adjectives too long for -er take "more" and "most", which the grammar
# reads; so do participles and words of these endings ("useful", "famous").
LONG_ADJECTIVE_ENDINGS = ("ed", "ing", "ful", "ous", "ive", "al", "ic", "less", "able", "ible", "ish", "ant",
                          "ent", "ary", "ory")


# Adjectives that pick a thing out rather than grade it: ordinals (ending
# in "th" besides these), "only", "same".
UNGRADED_ADJECTIVES = {"first", "second", "third", "only", "other", "same", "ok", "further", "main", "whole",
                       "own", "next", "last", "former", "latter", "such", "total", "mere", "sole", "chief"}


def syllables(word):
    """The vowel groups of the word, a final silent e not counted ("late" 1,
    "simple" 2)."""
    groups = len(re.findall(r"[aeiou]+|(?<=[^aeiou])y", word))
    if word.endswith("e") and not word.endswith(("le", "ee", "ye")) and len(word) > 2 and word[-2] not in VOWELS:
        groups -= 1
    return max(groups, 1)


def regular_degrees(word):
    """(comparative, superlative) spelt by rule for an adjective that takes
    -er and -est: one syllable ("great", "fast"), or two ending in y, le, ow
    or er ("easy", "simple", "narrow", "clever"); None for the others.  A
    last consonant doubled ("big", "bigger") is WordNet's to give."""
    if (not word.isalpha() or not word.islower() or word.endswith(LONG_ADJECTIVE_ENDINGS) or
            word in UNGRADED_ADJECTIVES or (word.endswith("th") and word not in ("smooth",))):
        return None
    count = syllables(word)
    if count > 2 or (count == 2 and not (ends_consonant_y(word) or word.endswith(("le", "ow", "er")))):
        return None
    if word.endswith("e"):
        return word + "r", word + "st"
    if ends_consonant_y(word):
        return word[:-1] + "ier", word[:-1] + "iest"
    return word + "er", word + "est"


# A value a setting takes ("true", "false"), which a quote keeps as written.
# "spaced": a combining form that also follows its noun after a space ("graph
# based" as "graph-based"), the grammar's ADJP -> N ADJ.
def adjective_features(degree, value=False, spaced=False):
    if spaced:
        return ADJECTIVE_DEGREES[degree] + "BY" + ("1" if value else "0") + "01"
    return ADJECTIVE_DEGREES[degree] + "BY" + ("1" if value else "")


# ---- The grammar's names -----------------------------------------------------


def read_names(path, keyword):
    names = set()
    with open(path, encoding="utf-8") as source:
        for line in source:
            parts = line.split()
            if len(parts) >= 3 and parts[0] == keyword:
                names.add(parts[2])
    return names


def read_atom_names(path):
    """The semantic atoms that have a name of their own."""
    with open(path, encoding="utf-8") as source:
        return set(re.findall(r'^SEMANTIC_ATOM\(\d+, "([a-z_]+)"\)', source.read(), re.MULTILINE))


SEMANTIC_ATOMS = read_atom_names("engine/foundation/semantic_atom_names.inc")


def read_domain_names(path):
    """The subject domains that have a name of their own (not domain 0)."""
    with open(path, encoding="utf-8") as source:
        return {name for number, name in re.findall(r'^DOMAIN_NAME\((\d+), "([a-z_0-9]+)"\)', source.read(),
                                                     re.MULTILINE) if number != "0"}


DOMAIN_NAMES = read_domain_names("engine/foundation/domain_names.inc")

# ---- The source --------------------------------------------------------------


class LexiconError(Exception):
    pass


COOKED = re.compile(r"^\{[^{}]*\}[a-z-]*$")
FEATURE = re.compile(r"^[A-Za-z0-9_?#]*$")
PARTICLE = re.compile(r"^[a-z][a-z_]*$")

# The keys each kind of category takes, besides "p" (the p-value),
# "transplant", "idiom" (the idiom type, 0 to 5) and "cannotend" (a word with
# a period of its own, "e.g.", that ends no sentence before a word that
# is no common capitalised one).
NOUN_KEYS = {"plural", "mass", "proper", "sem", "compound", "participle"}
VERB_KEYS = {"third", "past", "pastpart", "ing", "needs", "subj", "obj", "pp", "takes", "separable"}
ADJECTIVE_KEYS = {"comparative", "superlative", "value", "spaced"}
ADVERB_KEYS = {"sentence", "time", "lesser", "degree"}
PREPOSITION_KEYS = {"time"}
FIXED_KEYS = {"f0", "f1", "f2", "forms"}
COMMON_KEYS = {"p", "transplant", "idiom", "cannotend", "domain"}


class Reading:
    """One fine part of speech with its one paraphrase."""

    def __init__(self, headword, category, cooked, jpos, features, pvalue, transplant, sem, line, idiom=0,
                 cannotend=False, domains=()):
        self.headword = headword
        self.domains = domains  # (name, weight) pairs
        self.idiom = idiom
        self.cannotend = cannotend
        self.category = category
        self.cooked = cooked
        self.jpos = jpos
        self.features = features
        self.pvalue = pvalue
        self.transplant = transplant
        self.sem = sem
        self.line = line
        self.base = None  # the reading this is an irregular form of
        self.forms = []   # irregular forms of this reading, in order
        self.by_rule = False  # a degree spelt by rule, yielding to a word so spelt
        self.separable = ""   # the particle of a phrasal verb that may follow its object


def check_atoms(atoms, line):
    for atom in atoms.split(","):
        if atom.lstrip("-") not in SEMANTIC_ATOMS:
            raise LexiconError(f"line {line}: unknown semantic atom {atom}")
    if len(atoms.split(",")) > 10:
        raise LexiconError(f"line {line}: at most 10 semantic atoms: {atoms}")


def semantics(atoms, line):
    """A noun's: one record, one-slot and noun-like."""
    if not atoms:
        return ""
    check_atoms(atoms, line)
    return f"3:{atoms}::"


# A verb's requirements, as selres records: the subject, the object, and a
# prepositional phrase it takes well ("pp=with:instrument"), which names its
# preposition as a filled slot does.
def verb_semantics(keys, line):
    if not any(key in keys for key in ("subj", "obj", "pp")):
        return ""
    records = []
    for key in ("subj", "obj"):
        atoms = keys.get(key, "")
        if atoms:
            check_atoms(atoms, line)
        records.append(f"4:{atoms}::" if atoms else "0:::")
    preposition, _, atoms = keys.get("pp", "").partition(":")
    if preposition:
        if not PARTICLE.match(preposition) or not atoms or len(preposition) > 11:
            raise LexiconError(f"line {line}: pp=PREPOSITION:ATOM,...")
        check_atoms(atoms, line)
        records.append(f"4:{atoms}:xdummy:{preposition}")
    else:
        records.append("0:::")
    return "|".join(records)


def parse_line(text, number, categories, jposes):
    parts = text.split()
    if len(parts) < 3:
        raise LexiconError(f"line {number}: needs a category, a headword and the Japanese")
    category, headword, cooked = parts[0], parts[1], parts[2]
    # Pseudo-words keep their "_"; elsewhere it stands for a space.
    if not headword.startswith(("zxj", "zxq")):
        headword = headword.replace("_", " ")
    rest = parts[3:]
    if category not in categories:
        raise LexiconError(f"line {number}: unknown category {category}")
    if not COOKED.match(cooked):
        raise LexiconError(f"line {number}: cooked Japanese must be {{...}} and a romaji tail: {cooked}")
    jpos = "OTHER"
    flags = ("mass", "proper", "compound", "participle", "value", "spaced", "cannotend", "separable")
    if rest and "=" not in rest[0] and rest[0] not in flags:
        jpos = rest.pop(0)
    if jpos not in jposes:
        raise LexiconError(f"line {number}: unknown Japanese part of speech {jpos}")
    keys = {}
    for item in rest:
        key, _, value = item.partition("=")
        if key in keys:
            raise LexiconError(f"line {number}: {key} given twice")
        keys[key] = value.replace("_", " ") if key in ("plural", "third", "past", "pastpart", "ing",
                                                      "comparative", "superlative") else value
    return category, headword, cooked, jpos, keys


# A reading of a subject: "domain=technical:3" counts 3 towards making the
# domain active in a sentence where the word stands, and the reading is
# preferred wherever the domain is active (also when an earlier sentence
# activated it).
def subject_domains(value, line):
    domains = []
    for item in filter(None, value.split(",")):
        name, _, weight = item.partition(":")
        if name not in DOMAIN_NAMES:
            raise LexiconError(f"line {line}: unknown domain {name}")
        if not weight.isdigit() or not 1 <= int(weight) <= 255:
            raise LexiconError(f"line {line}: a domain's weight is 1 to 255: {item}")
        domains.append((name, int(weight)))
    return tuple(domains)


def check_keys(keys, allowed, category, number):
    for key in keys:
        if key not in allowed | COMMON_KEYS:
            raise LexiconError(f"line {number}: {category} takes no {key}")


# ---- Phrasal verbs whose object may stand before the particle --------------------

# "turn the light off", "put it on": a line's `separable` makes, beside the
# phrasal verb kept whole over its words, a reading of the verb's own words
# (VT05, a verb whose particle follows its object) that names the particle
# as the preposition a verb needs, so that chart building keeps it only where
# the particle stands, and a reading of the particle as the word that closes
# such a verb's object (ADV02, no Japanese of its own).  The grammar joins
# the two where the particles are the same.
SEPARATED_VERB = "VT05"
SEPARATED_PARTICLE = "ADV02"


def separable_words(headword, named):
    """The verb and the particle words of a separable line's headword: the
    last word, or the words `separable=` names ("take into account":
    separable=into_account)."""
    if not named:
        return headword.rpartition(" ")[::2]
    words = named.replace("_", " ")
    if not headword.endswith(" " + words):
        return "", words
    return headword[:-len(words) - 1], words


def separable_particle(base, forms, category, number, named):
    """The particle of a separable phrasal verb's line, its words joined by
    "_", after checking that it is a transitive verb of one word and its
    particle, every form too."""
    verb, words = separable_words(base.headword, named)
    particle = words.replace(" ", "_")
    if category != "VT01" or not verb or " " in verb or not PARTICLE.match(particle):
        raise LexiconError(f"line {number}: only a transitive verb of one word and its particle is separable")
    for form in forms:
        if not form.headword.endswith(" " + words) or " " in form.headword[:-len(words) - 1]:
            raise LexiconError(f"line {number}: every form of a separable verb ends in its particle: "
                               f"{form.headword}")
    return particle


def separated_readings(readings):
    """For each separable phrasal verb, its verb's forms read apart and the
    particle's reading (one a particle, whichever verbs take it)."""
    added, particles = [], {}
    for phrasal in readings:
        if not phrasal.separable:
            continue
        particle = phrasal.separable

        def apart(reading, base):
            features = [reading.features[0], "_" * 15, particle]
            split = Reading(reading.headword[:-len(particle) - 1], SEPARATED_VERB, reading.cooked, reading.jpos,
                            features, reading.pvalue, reading.transplant, reading.sem, reading.line, 0, False,
                            reading.domains)
            split.base = base
            return split

        verb = apart(phrasal, None)
        for form in phrasal.forms:
            verb.forms.append(apart(form, verb))
        added += [verb] + verb.forms
        if particle not in particles:
            particles[particle] = Reading(particle.replace("_", " "), SEPARATED_PARTICLE, "{}", "OTHER", [particle],
                                          0, "", "", phrasal.line)
    return added + list(particles.values())


def readings_of_line(category, headword, cooked, jpos, keys, number):
    """The line's reading and its irregular forms as (form headword, reading)."""
    pvalue = int(keys.get("p", "0"))
    transplant = keys.get("transplant", "")
    idiom = keys.get("idiom", "0")
    if idiom not in ("0", "1", "2", "3", "4", "5"):
        raise LexiconError(f"line {number}: an idiom type is 0 to 5: {idiom}")
    forms = []

    domains = subject_domains(keys.get("domain", ""), number)

    def reading(word, features, sem=""):
        return Reading(word, category, cooked, jpos, features, pvalue, transplant, sem, number, int(idiom),
                       "cannotend" in keys, domains)

    if category == "N":
        check_keys(keys, NOUN_KEYS, category, number)
        proper = "proper" in keys
        singular = PROPER_NOUN if proper else UNCOUNTABLE_NOUN if "mass" in keys else SINGULAR_NOUN
        use = PROPER_USE if proper else NOUN_USE
        sem = semantics(keys.get("sem", ""), number)
        classes = (COMPOUND_NOUN_CLASS if "compound" in keys else
                   PARTICIPLE_NOUN_CLASS if "participle" in keys else NOUN_CLASS)
        base = reading(headword, [singular, use, classes], sem)
        if "plural" in keys:
            forms.append(reading(keys["plural"], [IRREGULAR_PLURAL_NOUN, use, classes], sem))
    elif category in ("VT01", "VT02", "VI01"):
        check_keys(keys, VERB_KEYS, category, number)
        transitive = category != "VI01"
        needs = keys.get("needs", "")
        if needs and not PARTICLE.match(needs):
            raise LexiconError(f"line {number}: a needed particle is a lower-case name: {needs}")
        if needs and not transitive:
            raise LexiconError(f"line {number}: only transitive readings name the preposition they need")
        sem = verb_semantics(keys, number)
        takes = tuple(filter(None, keys.get("takes", "").split(",")))
        for complement in takes:
            if complement not in VERB_TAKES:
                raise LexiconError(f"line {number}: a verb takes=that,to,ing,complement, not {complement}")

        # A feature text ends at its first empty string: a verb that names
        # its preposition leaves the object's set open instead.
        object_set = "_" * 15 if needs else ""

        def verb(word, form):
            features = verb_features(form, transitive, takes, "separable" in keys)
            sets = [features, object_set, needs] if transitive else [features]
            return reading(word, sets, sem)

        # Every form is stored, irregular ones as given, the others spelt by
        # rule (a separable verb's on its verb: "turns off"); a participle
        # not given is the past.
        def spelt(rule):
            if "separable" not in keys:
                return rule(headword)
            verb_word, particle = separable_words(headword, keys["separable"])
            return f"{rule(verb_word)} {particle}"

        base = verb(headword, "base")
        past = keys.get("past") or spelt(past_tense)
        pastpart = keys.get("pastpart") or past
        forms.append(verb(keys.get("third") or spelt(third_person), "third"))
        if past == pastpart:
            forms.append(verb(past, "pastandpart"))
        else:
            forms.append(verb(past, "past"))
            forms.append(verb(pastpart, "pastpart"))
        forms.append(verb(keys.get("ing") or spelt(present_participle), "ing"))
        if headword.startswith("be "):
            forms += [verb(be + headword[2:], form) for be, form in BE_FORMS]
        if "separable" in keys:
            base.separable = separable_particle(base, forms, category, number, keys["separable"])
    elif category == "ADJ":
        check_keys(keys, ADJECTIVE_KEYS, category, number)
        value = "value" in keys
        spaced = "spaced" in keys
        base = reading(headword, [adjective_features("plain", value, spaced)])
        for degree in ("comparative", "superlative"):
            if degree in keys:
                forms.append(reading(keys[degree], [adjective_features(degree, value, spaced)]))
        # Degrees not given are spelt by rule where the word takes -er
        # ("greater", "simpler"); one that is a word of its own ("later",
        # "owner") is left to that word (write_text).
        spelt = regular_degrees(headword) if not forms else None
        for degree, word in zip(("comparative", "superlative"), spelt or ()):
            forms.append(reading(word, [adjective_features(degree)]))
            forms[-1].by_rule = True
    elif category == "ADV":
        check_keys(keys, ADVERB_KEYS, category, number)
        features = (SENTENCE_ADVERB if "sentence" in keys else TIME_ADVERB if "time" in keys else
                    LESSER_ADVERB if "lesser" in keys else DEGREE_ADVERB if "degree" in keys else ADVERB)
        base = reading(headword, [features])
    elif category == "PREP":
        # The first set names the preposition as a particle: readings that
        # need it stay in a sentence only where it stands.
        # A preposition of time ("from", "until") is temporal in its second,
        # so the grammar lets it take a time said by an adverb ("from next
        # month") where "for" or "of" takes none.
        check_keys(keys, PREPOSITION_KEYS, category, number)
        uses = "10000__________" if "time" in keys else "00000__________"
        base = reading(headword, [headword.replace(" ", "_"), uses])
    else:
        # Closed classes: feature strings as written, and irregular forms as
        # "word:f0" pairs joined by ",".
        # A pronoun names what it stands for as a noun does ("he" is human).
        check_keys(keys, FIXED_KEYS | ({"sem"} if category == "PRN" else set()), category, number)
        sets = [keys.get("f0", ""), keys.get("f1", ""), keys.get("f2", "")]
        for value in sets:
            if not FEATURE.match(value):
                raise LexiconError(f"line {number}: bad feature string {value}")
        base = reading(headword, sets, semantics(keys.get("sem", ""), number))
        for form in filter(None, keys.get("forms", "").split(",")):
            word, _, features = form.partition(":")
            if not word or not FEATURE.match(features):
                raise LexiconError(f"line {number}: a form is word:features: {form}")
            forms.append(reading(word.replace("_", " "), [features, sets[1], sets[2]]))
    for form in forms:
        form.base = base
        base.forms.append(form)
    return [base] + forms


def read_source(path):
    categories = read_names(f"{GRAMMAR}/categories.gram", "cat")
    jposes = read_names(f"{GRAMMAR}/jpos.gram", "jpos")
    readings = []
    seen = set()
    first_line, last_headword = {}, None
    with open(path, encoding="utf-8") as source:
        for number, text in enumerate(source, 1):
            text = text.split(" #", 1)[0].strip()
            if not text or text.startswith("#") or is_class_line(text):
                continue
            category, headword, cooked, jpos, keys = parse_line(text, number, categories, jposes)
            # Every reading of a headword stands with the others (lookups
            # ignore ASCII case), so that one place shows all a word can be.
            folded = headword.lower()
            if folded != last_headword and folded in first_line:
                raise LexiconError(f"line {number}: {headword} has readings at line {first_line[folded]}; "
                                   f"every reading of a headword stands with the others")
            first_line.setdefault(folded, number)
            last_headword = folded
            key = (headword, category, cooked, tuple(sorted(keys.items())))
            if key in seen:
                raise LexiconError(f"line {number}: {headword} {category} {cooked} given twice")
            seen.add(key)
            readings.extend(readings_of_line(category, headword, cooked, jpos, keys, number))
    return readings


# ---- Word classes ---------------------------------------------------------------
# A pass of the engine that acts on certain words by the word itself (the
# nouns that say what kind of thing a name names, the verbs that may follow
# a clause's stranded preposition) reads them from a class of the lexicon:
#
#     class  NAME  WORD ...
#
# A class may go on over further lines of its name, right after it; "_"
# stands for a space.  The build emits each class as a C++ table,
# word_classes::kCamelCasedName (engine/foundation/word_classes.h).

CLASS_KEYWORD = "class"
CLASS_NAME = re.compile(r"^[a-z]+(_[a-z]+)*$")
CLASS_WORD = re.compile(r"^(?=[^_]*[A-Za-z])[A-Za-z']+(_[A-Za-z']+)*$")


def is_class_line(text):
    return text.split(None, 1)[0] == CLASS_KEYWORD


class WordClass:
    def __init__(self, name, line):
        self.name = name
        self.line = line
        self.words = []

    def cpp_name(self):
        return "k" + "".join(word.capitalize() for word in self.name.split("_"))


def read_word_classes(path):
    """The word classes of the source, in the order written, after checking
    each line: a known shape of name and of words, no word given twice in a
    class, and every line of a class beside the others."""
    classes, last = {}, None
    with open(path, encoding="utf-8") as source:
        for number, text in enumerate(source, 1):
            text = text.split(" #", 1)[0].strip()
            if not text or text.startswith("#") or not is_class_line(text):
                if text and not text.startswith("#"):
                    last = None
                continue
            fields = text.split()
            if len(fields) < 3:
                raise LexiconError(f"line {number}: a class line is: class NAME WORD ...")
            name, words = fields[1], fields[2:]
            if not CLASS_NAME.match(name):
                raise LexiconError(f"line {number}: a class's name is lower-case words joined by _: {name}")
            if name in classes and name != last:
                raise LexiconError(f"line {number}: class {name} begins at line {classes[name].line}; "
                                   f"every line of a class stands with the others")
            word_class = classes.setdefault(name, WordClass(name, number))
            for word in words:
                if not CLASS_WORD.match(word):
                    raise LexiconError(f"line {number}: {word} in class {name} is no English word "
                                       f"(letters and apostrophes, _ for a space)")
                spelt = word.replace("_", " ")
                if spelt in word_class.words:
                    raise LexiconError(f"line {number}: {word} is given twice in class {name}")
                word_class.words.append(spelt)
            last = name
    return list(classes.values())


def word_class_sources(classes, source="data/lexicon/core.lex"):
    """(header, definitions): the C++ tables of the classes."""
    banner = f"// Generated by tools/gen_lexicon.py from {source}: do not edit."
    header = [banner, "#pragma once", "", '#include "engine/foundation/word_class.h"', "", "namespace word_classes {", ""]
    header += [f"extern WordClass const {word_class.cpp_name()};  // {word_class.name}" for word_class in classes]
    header += ["", "}  // namespace word_classes"]
    definitions = [banner, '#include "engine/foundation/word_classes.h"', "", "namespace word_classes {", ""]
    for word_class in classes:
        array = f"{word_class.cpp_name()}Words"
        definitions.append(f"static char const* const {array}[] = {{")
        definitions += [f'    "{word}",' for word in word_class.words]
        definitions += ["};", f"WordClass const {word_class.cpp_name()} = {{{array}, sizeof {array} / sizeof *{array}}};", ""]
    definitions.append("}  // namespace word_classes")
    return "\n".join(header) + "\n", "\n".join(definitions) + "\n"


# ---- WordNet's irregular forms ------------------------------------------------------


def read_exception_forms(path):
    """{base: [form, ...]} of one of WordNet's exception lists."""
    forms = {}
    with open(path, encoding="utf-8") as exceptions:
        for line in exceptions:
            parts = line.split()
            if len(parts) >= 2 and "_" not in line:
                for base in parts[1:]:
                    forms.setdefault(base, []).append(parts[0])
    return forms


def doubles_its_last_consonant(form, base):
    """Whether the form spells the base's last consonant twice before its
    ending ("submitted", "quitting"); an "l" doubled is British spelling
    beside the American one the rule spells ("travelled", "traveled")."""
    last = base[-1]
    return last not in VOWELS + "lwxy" and form.startswith(base + last) and form[len(base) + 1:] in ("ed", "ing")


def check_wordnet_forms(readings, folder):
    """Refuses a verb whose doubled-consonant forms (WordNet's verb.exc:
    "submitted", "quitting") or an adjective whose degrees (adj.exc: "freer",
    "redder") the source does not give: spelt by rule they would be no
    English ("submited"), and the word would stay untranslated.  A form that
    is a word of the lexicon already ("better" of "good" beside "well") and
    the other irregular forms WordNet lists beside regular ones ("learnt",
    "gotten", "fishes") are not asked for, nor a doubled form where the
    source gives the form of its slot ("fit" past=fit beside "fitted")."""
    verbs = read_exception_forms(f"{folder}/verb.exc")
    adjectives = read_exception_forms(f"{folder}/adj.exc")
    words = {reading.headword for reading in readings}
    for reading in readings:
        if reading.base is not None:
            continue
        given = {form.headword for form in reading.forms}
        if reading.category in ("VT01", "VT02", "VI01"):
            spelt_by_rule = {"ed": past_tense(reading.headword), "ing": present_participle(reading.headword)}
            wanted = [form for form in verbs.get(reading.headword, [])
                      if doubles_its_last_consonant(form, reading.headword) and
                      spelt_by_rule["ing" if form.endswith("ing") else "ed"] in given]
        elif reading.category == "ADJ":
            wanted = [form for form in adjectives.get(reading.headword, []) if form not in words]
        else:
            continue
        missing = [form for form in wanted if form not in given]
        if missing:
            raise LexiconError(f"line {reading.line}: {reading.headword} needs its irregular forms given: "
                               + " ".join(missing))


# ---- Dictionary text -----------------------------------------------------------


def dictionary_order(word):
    # ASCII letters folded, bytes compared unsigned: the engine's order.
    return word.lower().encode("utf-8")


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t")


# The p-value a regular plural loses beside a noun that is itself a plural.
LATER_PLURAL_P = -20


def add_shadowed_plurals(readings):
    """A countable noun's regular plural that is also another word's form
    ("lists", "changes", "files"): a lookup that finds the headword as
    written strips no ending, so the plural is stored with it, as an
    irregular one is; only where no singular noun reading of the headword is
    there."""
    headwords = {reading.headword for reading in readings}
    # A noun that is itself a plural ("lines" glossed 防衛線) does not stand
    # in for the plural of the singular.
    plural_nouns = {reading.headword for reading in readings if reading.category == "N" and
                    reading.base is None and reading.features[0] == IRREGULAR_PLURAL_NOUN}
    nouns = {reading.headword for reading in readings if reading.category == "N"} - plural_nouns
    plurals = []
    for reading in readings:
        if reading.category != "N" or reading.base is not None or reading.features[0] != SINGULAR_NOUN:
            continue
        plural = third_person(reading.headword)
        if plural not in headwords or plural in nouns:
            continue
        # Beside a noun that is itself that plural, the singular's plural
        # ranks as a later translation.
        pvalue = reading.pvalue + (LATER_PLURAL_P if plural in plural_nouns else 0)
        form = Reading(plural, "N", reading.cooked, reading.jpos,
                       [IRREGULAR_PLURAL_NOUN] + reading.features[1:], pvalue, reading.transplant,
                       reading.sem, reading.line, reading.idiom)
        form.base = reading
        reading.forms.append(form)
        plurals.append(form)
    return readings + plurals


def drop_shadowed_degrees(readings):
    """An adjective's degree spelt by rule that is a word of its own ("later"
    of "late", "owner" of "own") is left to that word."""
    words = {reading.headword.lower() for reading in readings if reading.base is None}
    shadowed = {id(reading) for reading in readings if reading.by_rule and reading.headword.lower() in words}
    for reading in readings:
        reading.forms = [form for form in reading.forms if id(form) not in shadowed]
    return [reading for reading in readings if id(reading) not in shadowed]


def write_text(readings, source="data/lexicon/core.lex", dictionary_id=1):
    # The verbs read apart go first: "hands" of "hand it in" is a headword,
    # so the noun "hand" has its plural stored beside it.
    readings = drop_shadowed_degrees(readings)
    readings = add_shadowed_plurals(readings + separated_readings(readings))
    by_headword = {}
    for reading in readings:
        by_headword.setdefault(reading.headword, []).append(reading)
    headwords = sorted(by_headword, key=lambda word: (dictionary_order(word), word))
    label = {}
    for e, headword in enumerate(headwords, 1):
        for f, reading in enumerate(by_headword[headword], 1):
            label[id(reading)] = f"{e}.{f}"
    lines = [f"# Generated by tools/gen_lexicon.py from {source}: do not edit.",
             f"dictionary\tid={dictionary_id}"]
    for headword in headwords:
        lines.append(f"entry\t{escape(headword)}")
        # Paraphrases are numbered apart within their entry: the number names
        # a reading of the entry (learning keys, mapping a rewritten reading
        # back to the dictionary's own).
        paraphrase_id = 0
        for reading in by_headword[headword]:
            sets = (reading.features + ["", "", ""])[:3]
            fields = [f"pos={reading.category}"] + ([f"idiom={reading.idiom}"] if reading.idiom else []) + (
                      ["cannotend=1"] if reading.cannotend else []) + [
                      f"pvalue={reading.pvalue}",
                      f"features0={sets[0]}", f"features1={sets[1]}", f"features2={sets[2]}"]
            if reading.domains and reading.base is None:
                fields.append("weights=" + ",".join(f"{name}:{weight}" for name, weight in reading.domains))
            if reading.base is not None:
                fields.append(f"base={label[id(reading.base)]}")
            if reading.forms:
                fields.append("cfs=" + ",".join(label[id(form)] for form in reading.forms))
            lines.append("fpos\t" + "\t".join(fields))
            if reading.base is None:
                lines.append(f"para\tid={paraphrase_id}\tcooked={escape(reading.cooked)}\tjpos={reading.jpos}"
                             f"\ttransplant={escape(reading.transplant)}\tsem={reading.sem}"
                             + (f"\tdomains={','.join(name for name, _ in reading.domains)}" if reading.domains else ""))
                paraphrase_id += 1
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    """Rewritten only when it changes, so the build recompiles only then."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as current:
            if current.read() == text:
                return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as written:
        written.write(text)


def main(argv):
    args = argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    wordnet = classes_folder = None
    if len(args) >= 2 and args[0] == "--wordnet":
        wordnet, args = args[1], args[2:]
    if len(args) >= 2 and args[0] == "--classes":
        classes_folder, args = args[1], args[2:]
    if len(args) != 2:
        print("usage: gen_lexicon.py [--check] [--wordnet DIR] [--classes DIR] SOURCE OUT", file=sys.stderr)
        return 2
    source, out = args
    try:
        readings = read_source(source)
        if wordnet:
            check_wordnet_forms(readings, wordnet)
        text = write_text(readings)
        classes = word_class_sources(read_word_classes(source))
    except LexiconError as error:
        print(f"gen_lexicon.py: {source}: {error}", file=sys.stderr)
        return 1
    if check:
        with open(out, encoding="utf-8") as current:
            if current.read() != text:
                print(f"gen_lexicon.py: {out} is not what {source} gives", file=sys.stderr)
                return 1
        return 0
    write_if_changed(out, text)
    if classes_folder:
        for extension, written in zip((".h", ".cpp"), classes):
            write_if_changed(os.path.join(classes_folder, "engine", "foundation", "word_classes" + extension), written)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
