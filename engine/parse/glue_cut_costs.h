#pragma once
// What a cut costs the glue partition of a sentence without a whole
// analysis, by the words on either side of it.  Pieces are to be clauses
// and phrases a reader can follow, so a cut is cheap where a clause or
// phrase ends (after a comma, a semicolon, a colon or a dash) or begins (a
// conjunction, a relative word, a preposition opening an adverbial), and
// dear right after a word that only leads into what follows it (an
// article, a preposition, a conjunction, an auxiliary) at the end of a
// longer piece: such a word at a piece's end is a stray word in the
// translation.  Alone it is a piece the translation places (after the
// phrase it leads into, or dropped).
#include <vector>

struct PreparsedWord;

// No cut costs less.
constexpr unsigned kCheapestGlueCut = 4;

// The cost of cutting before word `at` (1 <= at < words.size()) the piece
// of `pieceWords` words that ends there.
unsigned GlueCutCost(std::vector<PreparsedWord> const& words, unsigned at, unsigned pieceWords);

// The costs of every cut of a sentence, worked out once: a partition weighs
// each cut for every length of piece, and the cost depends only on whether
// the piece is one word or more.
class GlueCutCosts {
public:
    explicit GlueCutCosts(std::vector<PreparsedWord> const& words);
    unsigned At(unsigned at, unsigned pieceWords) const {
        return at < fOneWord.size() ? (pieceWords > 1 ? fLonger[at] : fOneWord[at]) : GlueCutCost({}, at, pieceWords);
    }

private:
    std::vector<unsigned> fOneWord;
    std::vector<unsigned> fLonger;
};
