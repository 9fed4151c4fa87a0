#pragma once
// Growing (or shrinking) a plain array of records kept with std::malloc.

// The array of newCount elements of `size` bytes that replaces old (which
// holds oldCount of them; null when oldCount is 0): old itself when the
// counts are equal; otherwise a new array with the elements both counts hold
// copied and the rest zeroed, and old freed.  Every array it returns is freed
// with std::free.  std::bad_alloc when there is no memory (old then stays).
void* CREALLOC_Helper(void* old, unsigned long oldCount, unsigned long newCount, unsigned long size);
