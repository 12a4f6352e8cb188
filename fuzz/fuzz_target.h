// Every fuzz target defines this entry point: libFuzzer calls it with each
// generated input, and the replay program with each file of a corpus.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
