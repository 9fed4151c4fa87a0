#pragma once
// The one way a chain links its sentence ender, so that every road (a
// translation, judging, the alternates, the tools that list sentences) cuts
// a text into the same sentences: the ender reads from upstream with the
// chain's creator and string store and knows the SGML markup the tokenizer
// makes into tokens.
#include "engine/foundation/token_creator.h"

class EnglishSentenceEnder;
class MarkupTags;
class Producer;
class TokenStringDatabase;

void LinkSentenceEnder(EnglishSentenceEnder* ender, Producer* upstream, TokenCreator* creator,
                       TokenStringDatabase* strings, MarkupTags* markup);
