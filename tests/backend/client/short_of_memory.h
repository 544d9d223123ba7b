#pragma once

#include <cstddef>

/// Memory that runs short on purpose, in this test program only: on the thread that makes one of these, for as long
/// as it lives.
namespace short_of_memory {

/// A single request to operator new of more than `bytes` throws std::bad_alloc, as an address space too small for it
/// would.
class Limit {
public:
    explicit Limit(size_t bytes);
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
    ~Limit();

    /// The largest single request since the limit was set, refused or not.
    size_t Largest() const;
};

/// zlib finds no memory when it starts a packing stream, and fails as it then does. A caller that goes on packing
/// into such a stream as if it had started gets an exception after a while, where it would never return.
class NoMemoryForZlib {
public:
    NoMemoryForZlib();
    NoMemoryForZlib(const NoMemoryForZlib&) = delete;
    NoMemoryForZlib& operator=(const NoMemoryForZlib&) = delete;
    ~NoMemoryForZlib();
};

} // namespace short_of_memory
