/*
 * Converts the dictionary header and 64-byte blocks between structs and file bytes with ULONGToBuf
 * and BufToULONG. It checks decoded blocks against the block count. It also maps group kind,
 * variant and form to POS strings and sums bytes.
 */
#include "engine/userdict/ud_format.h"

#include <cstring>

#include "engine/foundation/byte_order.h"

namespace {

// 0 means no block. With 10 blocks, 9 is accepted and 10 is not.
bool IsZeroOrBlockOfFile(uint32_t number, uint32_t blockCount) { return number == 0 || number < blockCount; }

}  // namespace

void EncodeUDHeader(UDHeader const& header, unsigned char* bytes) {
    // Zeroing first leaves every byte no field writes at zero.
    std::memset(bytes, 0, kUDHeaderSize);
    // The magic and the constant words come from here, not from the struct, so
    // HasUDFixedHeaderWords can check them on reading.
    ULONGToBuf(bytes + kUDHeaderMagic, mthUD);
    ULONGToBuf(bytes + kUDHeaderDescriptionOffset, header.descriptionOffset);
    ULONGToBuf(bytes + kUDHeaderBlockAreaOffset, header.blockAreaOffset);
    ULONGToBuf(bytes + kUDHeaderMapOffset, header.mapOffset);
    ULONGToBuf(bytes + kUDHeaderIndexOffset, header.indexOffset);
    ULONGToBuf(bytes + kUDHeaderGroupCount, header.groupCount);
    ULONGToBuf(bytes + kUDHeaderVersion, header.version);
    ULONGToBuf(bytes + kUDHeaderConstantOne, 1);
    ULONGToBuf(bytes + kUDHeaderConstantZero, 0);
    ULONGToBuf(bytes + kUDHeaderChangeCount, header.changeCount);
}

// The magic and fixed words are not decoded; HasUDMagic and HasUDFixedHeaderWords test them on the
// raw bytes.
UDHeader DecodeUDHeader(unsigned char const* bytes) {
    UDHeader header;
    header.descriptionOffset = BufToULONG(bytes + kUDHeaderDescriptionOffset);
    header.blockAreaOffset = BufToULONG(bytes + kUDHeaderBlockAreaOffset);
    header.mapOffset = BufToULONG(bytes + kUDHeaderMapOffset);
    header.indexOffset = BufToULONG(bytes + kUDHeaderIndexOffset);
    header.groupCount = BufToULONG(bytes + kUDHeaderGroupCount);
    header.version = BufToULONG(bytes + kUDHeaderVersion);
    header.changeCount = BufToULONG(bytes + kUDHeaderChangeCount);
    return header;
}

bool HasUDMagic(unsigned char const* bytes) { return BufToULONG(bytes + kUDHeaderMagic) == mthUD; }

bool HasUDFixedHeaderWords(unsigned char const* bytes) {
    for (UDFixedHeaderWord const& word : kUDFixedHeaderWords) {
        // Fails on the first word that differs from its expected value.
        if (BufToULONG(bytes + word.offset) != word.value) return false;
    }
    return true;
}

void EncodeUDBlock(dblock_t const& block, unsigned char* bytes) {
    // Zeroed so a free block is its kind word alone and unused bytes are zero.
    std::memset(bytes, 0, kUDBlockSize);
    ULONGToBuf(bytes, block.kind);
    switch (block.kind) {
        case kUDFreeBlock:
            break;
        case kUDHeadBlock:
            ULONGToBuf(bytes + 4, block.link);
            ULONGToBuf(bytes + 8, block.interactiveFreq);
            ULONGToBuf(bytes + 12, block.batchFreq);
            ULONGToBuf(bytes + 16, block.prevID);
            ULONGToBuf(bytes + 20, block.nextID);
            // +24 and +28 are reserved and stay zero.
            std::memcpy(bytes + 32, block.text, kUDHeadTextSize);
            break;
        case kUDContinuationBlock:
            ULONGToBuf(bytes + 4, block.link);
            // Continuation text follows the link directly at 8, so it holds more than a head
            // block.
            std::memcpy(bytes + 8, block.text, kUDContinuationTextSize);
            break;
    }
}

unsigned short DecodeUDBlock(unsigned char const* bytes, uint32_t blockCount, dblock_t* block) {
    dblock_t decoded;
    // Fields the kind does not read keep dblock_t's defaults, and only the number is carried over.
    decoded.number = block->number;
    // Only the low four bits select the kind.
    uint32_t kind = BufToULONG(bytes) & 0xF;
    switch (kind) {
        case kUDFreeBlock:
            decoded.kind = kUDFreeBlock;
            break;
        case kUDHeadBlock:
            decoded.kind = kUDHeadBlock;
            decoded.link = BufToULONG(bytes + 4);
            decoded.interactiveFreq = BufToULONG(bytes + 8);
            decoded.batchFreq = BufToULONG(bytes + 12);
            decoded.prevID = BufToULONG(bytes + 16);
            decoded.nextID = BufToULONG(bytes + 20);
            std::memcpy(decoded.text, bytes + 32, kUDHeadTextSize);
            break;
        case kUDContinuationBlock:
            decoded.kind = kUDContinuationBlock;
            decoded.link = BufToULONG(bytes + 4);
            std::memcpy(decoded.text, bytes + 8, kUDContinuationTextSize);
            break;
        default:
            // An unknown kind leaves *block untouched.
            return kUDFileCorrupt;
    }
    // Every link and neighbour ID must be 0 or inside the file.
    if (!IsZeroOrBlockOfFile(decoded.link, blockCount) || !IsZeroOrBlockOfFile(decoded.prevID, blockCount) ||
        !IsZeroOrBlockOfFile(decoded.nextID, blockCount)) {
        return kUDFileCorrupt;
    }
    *block = decoded;
    return kUDNoError;
}

void EncodeUDBlockZero(uint32_t blockCount, unsigned char* bytes) {
    std::memset(bytes, 0, kUDBlockSize);
    // Block 0 holds only the block count.
    ULONGToBuf(bytes, blockCount);
}

char const* UDPOSString(uint32_t groupKind, uint32_t variant, uint32_t form) {
    // Rows by variant (VT, VI, plain V), columns by form: infinitive, past, past participle, third
    // person, gerund.
    static constexpr char const* kVerbForms[3][5] = {
        {UDPOS_VT_INF, UDPOS_VT_PAST, UDPOS_VT_PASTP, UDPOS_VT_3RD, UDPOS_VT_GER},
        {UDPOS_VI_INF, UDPOS_VI_PAST, UDPOS_VI_PASTP, UDPOS_VI_3RD, UDPOS_VI_GER},
        {UDPOS_V_INF, UDPOS_V_PAST, UDPOS_V_PASTP, UDPOS_V_3RD, UDPOS_V_GER},
    };
    // Forms a kind lacks give "": kind 3 form 1 is the plural, kind 4 variant 1 form 2 is
    // UDPOS_VI_PASTP, and kind 6 variant 2 is "".
    switch (groupKind) {
        case 1:
            return form == 0 ? UDPOS_ADJ : "";
        case 2:
            return form == 0 ? UDPOS_ADV : "";
        case 3:
            return form == 0 ? UDPOS_N_SING : form == 1 ? UDPOS_N_PLURAL : "";
        case 4:
            return variant < 3 && form < 5 ? kVerbForms[variant][form] : "";
        case 5:
            return form == 0 ? UDPOS_CONJ : "";
        case 6:
            if (form != 0) return "";
            return variant == 0 ? UDPOS_PREPADJ : variant == 1 ? UDPOS_PREPADV : "";
        case 7:
            return form == 0 ? UDPOS_PP : "";
        default:
            return "";
    }
}

uint32_t UDByteSum(unsigned char const* bytes, std::size_t size) {
    uint32_t sum = 0;
    // Unsigned, so the sum wraps modulo 2^32; an empty range gives 0.
    for (std::size_t i = 0; i < size; ++i) sum += bytes[i];
    return sum;
}
