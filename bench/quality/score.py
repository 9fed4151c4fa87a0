#!/usr/bin/env python3
"""Translates the sentences of rated sets and prints how a reader fares.

    score.py [--e2j PATH] [--no-run] [--words] [SET.tsv ...]

Each set is a TSV file of one genre (doc/quality-sets.md describes it):
id, English, the Japanese a reader expects, the engine's output, a rating
0-3 and a short reason.  Without SET files, every *.tsv beside this script
is read.  The script translates each English sentence with `e2j translate`
(polite style, the default dictionaries), writes the output into the set,
keeps the rating of a row whose English and output are unchanged, and marks
a changed output "?" (to be rated again) with the old rating in its reason.
A rating once given to an English sentence and an output comes back by
itself when that output comes back.  --no-run only prints the figures;
--words also lists the ordinary English words each output leaves in Latin.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
COLUMNS = ["id", "english", "reference", "output", "rating", "reason"]
LONG = 15  # sentences of more words than this are reported apart
WORDNET = "/usr/share/wordnet"

# Words of closed classes, which WordNet does not list.
FUNCTION_WORDS = set("""
    the an of to in on at by for from with about into onto over under than
    and or but nor if so as because while although though whether unless
    is are was were be been being am do does did has have had having will
    would shall should can could may might must not no yes
    it its this that these those he she they we you his her their our your
    him them us me my mine who whom whose which what where when why how
    there here all any some each every either neither both such only also
    very too just then
""".split())


def wordnet_words():
    """Every one-word lemma of WordNet and the inflected forms it lists."""
    words = set(FUNCTION_WORDS)
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(WORDNET, "index." + pos), encoding="latin-1") as index:
            words.update(line.split(" ", 1)[0] for line in index if not line.startswith(" "))
        with open(os.path.join(WORDNET, pos + ".exc"), encoding="latin-1") as exceptions:
            words.update(line.split(" ", 1)[0] for line in exceptions)
    return {w for w in words if w.isalpha()}


# Regular endings and what to put back, as WordNet's own lookup does.
ENDINGS = [("ies", "y"), ("es", ""), ("es", "e"), ("s", ""), ("ing", ""), ("ing", "e"),
           ("ed", ""), ("ed", "e"), ("er", ""), ("er", "e"), ("est", ""), ("est", "e"), ("ly", "")]


def is_english_word(word, dictionary):
    if word in dictionary:
        return True
    return any(word.endswith(end) and word[: len(word) - len(end)] + back in dictionary
               for end, back in ENDINGS if len(word) > len(end) + 1)


def ordinary_words(reference, output, dictionary):
    """The ordinary English words the output leaves in Latin letters: lowercase
    dictionary words, not a name, command, file name or code (nothing the
    reference also keeps in Latin, nothing holding a digit, slash, dot,
    underscore or colon, no option)."""
    kept_in_latin = {w.lower() for w in re.findall(r"[A-Za-z][A-Za-z'-]*", reference)}
    found = []
    for chunk in re.findall(r"[\x21-\x7e]+", unicodedata.normalize("NFKC", output)):
        word = chunk.strip("\"'()[],;!?«»")
        word = re.sub(r"[.:]$", "", word)
        if not re.fullmatch(r"[A-Za-z]+(?:-[A-Za-z]+)*", word):
            continue
        if not word.islower():
            continue
        parts = word.split("-")
        if word in kept_in_latin or any(len(p) < 2 for p in parts):
            continue
        if all(is_english_word(p, dictionary) for p in parts):
            found.append(word)
    return found


def word_count(english):
    return sum(1 for token in english.split() if re.search(r"[A-Za-z0-9]", token))


def translate(e2j, sentences):
    """The engine's output for each sentence, in order."""
    text = "".join(s + "\0" for s in sentences)
    run = subprocess.run([e2j, "--each", "translate"], input=text.encode(), capture_output=True)
    outputs = run.stdout.decode("utf-8", errors="replace").split("\0")[: len(sentences)]
    if len(outputs) == len(sentences):
        return [o.strip().replace("\t", " ").replace("\n", " ") for o in outputs]
    # A crash cuts the batch short: translate one at a time to see which.
    return [translate_one(e2j, s) for s in sentences]


def translate_one(e2j, sentence):
    run = subprocess.run([e2j, "translate", sentence], capture_output=True)
    if run.returncode != 0:
        return "(e2j exited %d)" % run.returncode
    return run.stdout.decode("utf-8", errors="replace").strip().replace("\t", " ").replace("\n", " ")


def read_set(path):
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f.read().split("\n") if line]
    header = lines[0].split("\t")
    rows = []
    for line in lines[1:]:
        fields = line.split("\t")
        row = dict(zip(header, fields))
        rows.append({column: row.get(column, "") for column in COLUMNS})
    return rows


def write_set(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for row in rows:
            f.write("\t".join(row[column].replace("\t", " ") for column in COLUMNS) + "\n")


def history_path(path):
    return os.path.join(os.path.dirname(path), "history", os.path.basename(path))


def remember(path, rows):
    """Adds each rated (English, output) pair of the set to its history."""
    past = {(r["english"], r["output"]): r for r in read_set(history_path(path))} \
        if os.path.exists(history_path(path)) else {}
    for row in rows:
        if row["rating"] in ("0", "1", "2", "3"):
            past[(row["english"], row["output"])] = dict(row)
    os.makedirs(os.path.dirname(history_path(path)), exist_ok=True)
    write_set(history_path(path), sorted(past.values(), key=lambda r: (r["id"], r["output"])))
    return past


def update(path, e2j):
    rows = read_set(path)
    past = remember(path, rows)
    for row, output in zip(rows, translate(e2j, [r["english"] for r in rows])):
        if output == row["output"]:
            continue
        earlier = past.get((row["english"], output))
        if earlier:
            row["rating"], row["reason"] = earlier["rating"], earlier["reason"]
        elif row["rating"] in ("0", "1", "2", "3"):
            row["rating"], row["reason"] = "?", "was %s: %s" % (row["rating"], row["reason"])
        else:
            row["rating"] = "?"
        row["output"] = output
    write_set(path, rows)
    return rows


def figures(rows, dictionary, show_words):
    rated = [int(r["rating"]) for r in rows if r["rating"] in ("0", "1", "2", "3")]
    long_rated = [int(r["rating"]) for r in rows
                  if r["rating"] in ("0", "1", "2", "3") and word_count(r["english"]) > LONG]
    words = sum(word_count(r["english"]) for r in rows)
    left = 0
    for r in rows:
        found = ordinary_words(r["reference"], r["output"], dictionary)
        left += len(found)
        if show_words and found:
            print("    %s: %s" % (r["id"], " ".join(found)))
    return {
        "n": len(rows), "rated": len(rated),
        "mean": sum(rated) / len(rated) if rated else 0.0,
        "good": 100.0 * sum(1 for x in rated if x >= 2) / len(rated) if rated else 0.0,
        "left": 100.0 * left / words if words else 0.0,
        "long": len(long_rated),
        "long_mean": sum(long_rated) / len(long_rated) if long_rated else 0.0,
        "long_good": 100.0 * sum(1 for x in long_rated if x >= 2) / len(long_rated) if long_rated else 0.0,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--e2j", default=os.path.join(HERE, "..", "..", "build", "rel", "tools", "e2j"))
    parser.add_argument("--no-run", action="store_true")
    parser.add_argument("--words", action="store_true")
    parser.add_argument("sets", nargs="*")
    args = parser.parse_args()
    sets = args.sets or sorted(glob.glob(os.path.join(HERE, "*.tsv")))
    dictionary = wordnet_words()
    print("%-10s %4s %5s %5s %6s %9s   %s" % ("genre", "n", "rated", "mean", ">=2", "left/100",
                                               "over %d words: n mean >=2" % LONG))
    for path in sets:
        rows = read_set(path) if args.no_run else update(path, args.e2j)
        genre = os.path.splitext(os.path.basename(path))[0]
        if args.words:
            print("  %s, ordinary words left in English:" % genre)
        f = figures(rows, dictionary, args.words)
        print("%-10s %4d %5d %5.2f %5.0f%% %9.1f   %4d %5.2f %4.0f%%" % (
            genre, f["n"], f["rated"], f["mean"], f["good"], f["left"], f["long"], f["long_mean"], f["long_good"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
