/*
 * StreamedUserText hands the engine its input in pieces of about kPieceBytes, each ending on a
 * line boundary and recoded to engine text. OutputSpool gathers the translation in a temporary
 * file, or in memory when tmpfile failed, and CopyTo replays it once the run has succeeded.
 */
#include "tools/e2j/streamed_text.h"

#include <stdexcept>
#include <vector>

#include "tools/e2j/text_io.h"

bool StreamedUserText::ReadCharacters(std::string* out) {
    if (out == nullptr) return false;
    out->clear();
    // A piece whose every character folds away is passed over: "" would
    // end the text.
    while (out->empty() && fIn) {
        std::string piece(kPieceBytes, '\0');
        fIn.read(&piece[0], static_cast<std::streamsize>(piece.size()));
        piece.resize(static_cast<std::size_t>(fIn.gcount()));
        if (!piece.empty() && piece.back() != '\n') {
            std::string rest;
            std::getline(fIn, rest);
            piece += rest;
            // getline consumed the line end, so it is put back, unless the stream ended without
            // one.
            if (!fIn.eof()) piece += '\n';
        }
        *out = EngineTextFromUser(piece, fSjis);
    }
    // Returns true even at the end of the stream, where out stays "" to mark the end.
    return true;
}

OutputSpool::~OutputSpool() {
    if (fFile != nullptr) std::fclose(fFile);
}

void OutputSpool::Append(std::string const& text) {
    if (text.empty()) return;
    if (fFile == nullptr)
        fMemory += text;
    else if (std::fwrite(text.data(), 1, text.size(), fFile) != text.size())
        throw std::runtime_error("the translation could not be kept aside");
    // Empty text is skipped before this line, so LastByte stays '\0' until something is appended.
    fLast = text.back();
}

bool OutputSpool::CopyTo(std::ostream& out) {
    if (fFile == nullptr) {
        out << fMemory;
        return true;
    }
    // Buffered writes are flushed before rewinding, so the reads see every byte.
    if (std::fflush(fFile) != 0 || std::fseek(fFile, 0, SEEK_SET) != 0) return false;
    std::vector<char> block(1 << 16);
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), fFile)) > 0;)
        out.write(block.data(), static_cast<std::streamsize>(n));
    return std::ferror(fFile) == 0;
}
