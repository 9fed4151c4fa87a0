/*
 * Reads the opening parts of a user dictionary in file order: magic, version, full header,
 * description and block count. Each step first checks that the file is long enough.
 */
#include "engine/userdict/ud_file_basics.h"

#include <cstring>

#include "engine/foundation/file_errors.h"
#include "engine/userdict/ud_file_io.h"

namespace {

// True when the file holds `size` bytes from `offset` on.
bool Holds(uint64_t fileSize, uint64_t offset, uint64_t size) {
    // Subtracting instead of adding keeps offset + size from overflowing: 100 bytes hold 4 from
    // offset 96.
    return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

unsigned short ReadUDFileBasics(int fd, UDFileBasics* basics) {
    uint64_t const fileSize = UDFileSize(fd);
    basics->fileSize = fileSize;

    unsigned char header[kUDHeaderSize];
    if (!Holds(fileSize, 0, 4)) throw NotAUserDictionaryFile(kUDFileName);
    UDReadAt(fd, 0, header, 4);
    // A short file or one without the magic throws, while the later failures return codes.
    if (!HasUDMagic(header)) throw NotAUserDictionaryFile(kUDFileName);

    if (!Holds(fileSize, kUDHeaderVersion, 4)) return kUDFileCorrupt;
    // The version is read before the full header, so another version with a different header size
    // reports kUDWrongVersion rather than corruption.
    if (UDReadUlongAt(fd, kUDHeaderVersion) != kUDFormatVersion) return kUDWrongVersion;
    if (!Holds(fileSize, 0, kUDHeaderSize)) return kUDFileCorrupt;
    UDReadAt(fd, 0, header, sizeof header);
    // Stored before the check, so the caller sees the header even on kUDFileCorrupt.
    basics->header = DecodeUDHeader(header);
    if (!HasUDFixedHeaderWords(header)) return kUDFileCorrupt;

    uint64_t const descriptionOffset = basics->header.descriptionOffset;
    if (!Holds(fileSize, descriptionOffset, kUDDescriptionSize)) return kUDFileCorrupt;
    char description[kUDDescriptionSize];
    UDReadAt(fd, descriptionOffset, description, sizeof description);
    // Forces termination, so the description holds at most kUDDescriptionSize - 1 bytes.
    description[kUDDescriptionSize - 1] = '\0';
    basics->description = description;

    uint64_t const blockAreaOffset = basics->header.blockAreaOffset;
    if (!Holds(fileSize, blockAreaOffset, 4)) return kUDFileCorrupt;
    // The count is block 0's first word, as EncodeUDBlockZero writes it.
    basics->blockCount = UDReadUlongAt(fd, blockAreaOffset);
    if (basics->blockCount == 0) return kUDFileCorrupt;
    // The multiplication is done in 64 bits.
    if (!Holds(fileSize, blockAreaOffset, kUDBlockSize * uint64_t{basics->blockCount})) return kUDFileCorrupt;
    return kUDNoError;
}
