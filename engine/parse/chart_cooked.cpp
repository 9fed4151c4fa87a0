/*
 * Decodes the first paraphrase's cooked translation leniently from Shift JIS and cuts it at its
 * leading brace group into what the group holds and what follows.
 */
#include "engine/parse/chart_cooked.h"

#include "engine/foundation/sjis_wide_text.h"

namespace {

bool SplitCooked(std::string const& sjis, Cooked* cooked) {
    std::wstring const text = DecodeSJISLenient(sjis);
    std::size_t const open = text.find(L'{');
    std::size_t const close = text.find(L'}');
    // With "{百}x", open is 0 and close 2, giving inside 百 and tail "x".
    if (open != 0 || close == std::wstring::npos) return false;
    cooked->inside = text.substr(1, close - 1);
    cooked->tail = text.substr(close + 1);
    return !cooked->inside.empty();
}

}  // namespace

bool FirstCooked(FinePOS_EX const& fp, Cooked* cooked) {
    ForwardIterator<Paraphrase_EX> paraphrase = fp.GetParaphraseIterator();
    return !paraphrase.IsAtEnd() && SplitCooked((*paraphrase).GetCookedTranslation(), cooked);
}
