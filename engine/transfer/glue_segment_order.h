#pragma once
// A sentence without a whole analysis is translated segment by segment (the
// glue segments the parser cut it into).  Left in English order the segments
// read as a garble, so the segments are put in Japanese order before their
// Japanese is read off: an adverbial segment (a prepositional phrase, a
// subordinate clause, a participle with its object) or a noun phrase or
// adverb standing alone that trails the clause it belongs to goes before
// that clause; a preposition cut off from its
// noun phrase follows it as a particle does; an article standing alone is
// dropped; segments are separated by 、.  Punctuation that ends a stretch (a
// semicolon, a colon, a bracket, a quote, the full stop) stays in place and
// bounds the moves; so does a conjunction standing alone between two
// segments, which joins what it stands between.
class Sentence;
struct PARSED_NODE;

// Reorders the segments under a glue top; any other tree is left alone.
void OrderGlueSegments(PARSED_NODE* tree, Sentence const& sentence);

// Whether a glue segment comes before another segment that is a clause.  The
// sentence ends in its last clause, so only that one takes the polite
// ending; the clauses before it are spelt in plain style.
bool IsGlueSegmentBeforeAClause(PARSED_NODE const* segment);
