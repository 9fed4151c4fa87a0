#pragma once
// An entry's stored source text as a plain Shift-JIS buffer: the bytes up to
// the first NUL (a stored text may be padded with NULs), NUL-terminated, for
// the calls that take a C string.
#include <cstddef>
#include <string>

class DictSrcStringBuffer {
public:
    explicit DictSrcStringBuffer(std::string const& stored) : fText(stored.c_str()) {}

    char const* Get() const { return fText.c_str(); }
    operator char const*() const { return Get(); }
    std::size_t Length() const { return fText.size(); }

private:
    std::string fText;
};
