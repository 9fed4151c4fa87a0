#pragma once
// The per-user folder where serving programs register and listen:
// $XDG_RUNTIME_DIR/tovikan when set, else /tmp/tovikan-<uid>, made with mode
// 0700 and refused when it belongs to another user or others can enter it.
#include <string>

namespace platform {

// Empty when no such folder can be made or trusted.
std::string RuntimeFolder();

// The folder as a program about to serve needs it: trusted and writable.
// Empty when it is not, with the reason in *whyNot (naming the folder).
std::string ServingRuntimeFolder(std::string* whyNot);

}  // namespace platform
