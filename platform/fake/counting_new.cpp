// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/counting_new.h"

#include <cstdlib>
#include <new>

namespace {
long long count = 0;
}

long long counting::allocations() { return count; }

#pragma GCC diagnostic push
// GCC takes the malloc and the free inside these replacements for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
