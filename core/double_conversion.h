// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions between a double and its decimal digits that the number texts and the
// input reading stand on. Every build compiles one implementation, chosen in
// core/CMakeLists.txt: double_conversion_charconv.cpp with std::to_chars and std::from_chars,
// or, where the standard library has no such functions for double (emscripten's),
// double_conversion_fmt.cpp with fmt and fast_float, which give the same digits.
#pragma once

namespace ohmrix {

// Writes the finite value in scientific form "-d.ddde+dd" into first..last (64 characters
// hold every form): correctly rounded to precision digits after the point, a tie to even, or
// with a negative precision the shortest digits that read back as value. Returns the end.
char* WriteScientific(char* first, char* last, double value, int precision);

// Reads "[-]<digits>e[-]<digits>" (no point, no plus) from first..last into value, correctly
// rounded. False when the number lies beyond the range of a double at either end, so that the
// caller decides between an overflow and zero.
bool ReadScientific(const char* first, const char* last, double& value);

}  // namespace ohmrix
