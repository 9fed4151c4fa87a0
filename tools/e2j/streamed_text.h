#pragma once
// A text of any length through `e2j translate`: read from its stream in
// pieces as the translation asks for them, its translation kept in a
// temporary file until the run is over, so that memory holds neither whole.
#include <cstddef>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "engine/pipeline/memory_translation.h"

// Hands out the stream's text in the engine's Shift-JIS (EngineTextFromUser)
// a piece at a time: about kPieceBytes, running on to the end of the line so
// that no character is cut (a line end is never a byte of another
// character, in UTF-8 or in Shift-JIS); "" once the stream is used up.
class StreamedUserText : public MemoryTranslationSource {
public:
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    StreamedUserText(std::istream& in, bool sjis) : fIn(in), fSjis(sjis) {}

    bool ReadCharacters(std::string* out) override;

private:
    std::istream& fIn;
    bool fSjis;
};

// What a run writes, kept aside until the run has succeeded (a failed run
// writes nothing): in a temporary file, or in memory where none can be made.
class OutputSpool {
public:
    OutputSpool() : fFile(std::tmpfile()) {}
    ~OutputSpool();
    OutputSpool(OutputSpool const&) = delete;
    OutputSpool& operator=(OutputSpool const&) = delete;

    // Throws std::runtime_error when the file does not take the text.
    void Append(std::string const& text);
    // The last byte appended; '\0' when nothing was.
    char LastByte() const { return fLast; }
    // Writes everything appended to out; false when it could not be read back.
    bool CopyTo(std::ostream& out);

private:
    std::FILE* fFile;
    std::string fMemory;
    char fLast = '\0';
};
