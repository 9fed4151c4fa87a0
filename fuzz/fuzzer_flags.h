#pragma once
// Flags a target gives libFuzzer itself.  libFuzzer calls
// LLVMFuzzerInitialize before it reads its flags, so a flag added to the
// arguments there counts as given on the command line; one the user gave
// wins.
#include <cstring>
#include <string>
#include <vector>

// Adds `flag` ("-name=value") unless a flag of that name is there.
inline void AddFuzzerFlag(int* argc, char*** argv, char const* flag) {
    std::size_t const nameLength = std::strchr(flag, '=') - flag + 1;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], flag, nameLength) == 0) return;
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(const_cast<char*>(flag));
    arguments.push_back(nullptr);
    *argv = arguments.data();
    ++*argc;
}

// For targets that run the whole engine: they cover tens of thousands of
// features, and the entropic schedule then spends most of every run (four
// fifths, measured) weighing them instead of running inputs.
inline void UseTheSimpleSchedule(int* argc, char*** argv) { AddFuzzerFlag(argc, argv, "-entropic=0"); }
