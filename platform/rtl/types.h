#pragma once
// The class library's scalar types, in C++ terms.
#include <cstdint>

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;
using Byte = std::uint8_t;
using Word = std::uint16_t;
using LongWord = std::uint32_t;
using Extended = long double;
using TDateTime = double;  // days since 1899-12-30, time of day as the fraction
