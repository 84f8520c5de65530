// Text conversions: code page 1251 at the file boundary, fixed-point texts and the
// reading of numbers typed into fields.
#pragma once

#include <cstdint>
#include <string>

namespace topo {

// UTF-8 to code page 1251; a character the code page cannot hold raises ConvertError.
std::string toCp1251(const std::string& utf8);
// Code page 1251 to UTF-8 (every byte has a meaning, except 0x98, which becomes U+FFFD).
std::string fromCp1251(const std::string& cp1251);

// The fixed-point text "w:d": optional minus, digits, a point and d decimals (no
// point when d is 0), padded with blanks on the left to at least w characters.
std::string formatFixed(double value, int width, int decimals);

// The plain decimal reading of a field: leading blanks, sign, digits, point, exponent;
// the characters before the first one that cannot continue the number count, and a
// text without a number (the empty text among them) reads as 0.
double readReal(const std::string& text);

// An integer field: optional blanks, sign, decimal digits (or "$" and hexadecimal
// digits) and nothing else, within 32 bits; otherwise ConvertError
// ("'abc' is not a valid integer value").
int32_t strToInt(const std::string& text);

}  // namespace topo
