// Descriptors, event parameters and the coercions the programs ask for.
#include <cstring>

#include "platform/apple_events.h"

namespace platform {

// The int32 goes in as its bytes in this machine's order, and AEGetLong reads it back the same
// way; the codec sends a descriptor's bytes unchanged.
AEDesc AEMakeLongDesc(int32_t value) {
    return AEMakeDesc(typeSInt32, std::string(reinterpret_cast<char const*>(&value), sizeof value));
}

AEDesc AEMakeDesc(DescType type, std::string bytes) {
    AEDesc desc;
    desc.descriptorType = type;
    desc.data = std::move(bytes);
    return desc;
}

AEDesc AEMakeListDesc() {
    AEDesc desc;
    desc.descriptorType = typeAEList;
    return desc;
}

// Eight bytes, the high word then the low word, each in this machine's order; AECreateAppleEvent
// expects exactly this layout.
AEDesc AEMakeProcessDesc(ProcessSerialNumber const& psn) {
    std::string bytes(sizeof psn.highLongOfPSN + sizeof psn.lowLongOfPSN, '\0');
    std::memcpy(&bytes[0], &psn.highLongOfPSN, sizeof psn.highLongOfPSN);
    std::memcpy(&bytes[sizeof psn.highLongOfPSN], &psn.lowLongOfPSN, sizeof psn.lowLongOfPSN);
    return AEMakeDesc(typeProcessSerialNumber, std::move(bytes));
}

std::size_t AEGetDescDataSize(AEDesc const& desc) { return desc.data.size(); }

// No coercion happens here: the type must be typeSInt32 and the data exactly four bytes, otherwise
// value is left untouched and false comes back.
bool AEGetLong(AEDesc const& desc, int32_t* value) {
    if (desc.descriptorType != typeSInt32 || desc.data.size() != sizeof *value) return false;
    std::memcpy(value, desc.data.data(), sizeof *value);
    return true;
}

// Indexes start at 1. With three items, index 0 or 4 appends, index 2 replaces the second item,
// and 5 or -1 gives errAEIllegalIndex.
int AEPutDesc(AEDesc* list, long index, AEDesc item) {
    if (list->descriptorType != typeAEList) return errAEWrongDataType;
    long const count = static_cast<long>(list->items.size());
    if (index == 0 || index == count + 1) {
        list->items.push_back(std::move(item));
    } else if (index >= 1 && index <= count) {
        list->items[static_cast<std::size_t>(index - 1)] = std::move(item);
    } else {
        return errAEIllegalIndex;
    }
    return noErr;
}

// Replacing keeps the parameter in its place, so a keyword appears at most once; AEDecodeEvent
// rejects a frame with a repeated keyword.
void AppleEvent::PutParam(AEKeyword keyword, AEDesc desc) {
    for (auto& parameter : parameters) {
        if (parameter.first == keyword) {
            parameter.second = std::move(desc);
            return;
        }
    }
    parameters.emplace_back(keyword, std::move(desc));
}

AEDesc const* AppleEvent::FindParam(AEKeyword keyword) const {
    for (auto const& parameter : parameters) {
        if (parameter.first == keyword) return &parameter.second;
    }
    return nullptr;
}

int AECreateAppleEvent(AEEventClass eventClass, AEEventID eventID, AEDesc const& target, int32_t returnID,
                       int32_t transactionID, AppleEvent* result) {
    // On failure result is left as it was; on success it is reset first, so no parameters from an
    // earlier event remain.
    ProcessSerialNumber psn;
    if (target.descriptorType != typeProcessSerialNumber ||
        target.data.size() != sizeof psn.highLongOfPSN + sizeof psn.lowLongOfPSN) {
        return errAECoercionFail;
    }
    std::memcpy(&psn.highLongOfPSN, target.data.data(), sizeof psn.highLongOfPSN);
    std::memcpy(&psn.lowLongOfPSN, target.data.data() + sizeof psn.highLongOfPSN, sizeof psn.lowLongOfPSN);
    *result = AppleEvent();
    result->eventClass = eventClass;
    result->eventID = eventID;
    result->target = psn;
    result->returnID = returnID;
    result->transactionID = transactionID;
    return noErr;
}

namespace {

// The same type or any type is had as it is; a list is had from any other
// descriptor as a list of that one item.
int Coerce(AEDesc const& desc, DescType desiredType, AEDesc* result) {
    // A list asked for as a list is covered by this first case and is returned as it is, not
    // wrapped in another list.
    if (desiredType == typeWildCard || desiredType == desc.descriptorType) {
        *result = desc;
        return noErr;
    }
    if (desiredType == typeAEList) {
        // For example, an SInt32 asked for as typeAEList comes back as a one-item list holding a
        // copy of it.
        AEDesc list = AEMakeListDesc();
        list.items.push_back(desc);
        *result = std::move(list);
        return noErr;
    }
    return errAECoercionFail;
}

}  // namespace

int AEGetParamDesc(AppleEvent const& event, AEKeyword keyword, DescType desiredType, AEDesc* result) {
    AEDesc const* found = event.FindParam(keyword);
    if (found == nullptr) return errAEDescNotFound;
    return Coerce(*found, desiredType, result);
}

// Index 1 is the first item; an index of 0 is refused here, though AEPutDesc treats 0 as an
// append.
int AEGetNthDesc(AEDesc const& list, long index, DescType desiredType, AEDesc* result) {
    if (list.descriptorType != typeAEList) return errAEWrongDataType;
    if (index < 1 || index > static_cast<long>(list.items.size())) return errAEIllegalIndex;
    return Coerce(list.items[static_cast<std::size_t>(index - 1)], desiredType, result);
}

}  // namespace platform
