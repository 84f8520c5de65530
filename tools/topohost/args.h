// Numbers and angles typed on topohost's command line, and the texts of the numbers it
// prints. All of them take and give the point whatever the locale: Qt sets the C
// library's locale from the environment as soon as it starts, and the users run a
// locale with the decimal comma.
#pragma once

#include <cstdint>
#include <string>

namespace topohost {

class Plugin;

inline constexpr const char* kAngleHelp =
    "angles are decimal degrees (41.3, -0.5) or degrees:minutes[:seconds] (41:18:05.26, "
    "-0:30)";

// A finite number ("41.3", "+2", "-1e3"); Failure "WHAT: "TEXT" is not a number".
double number(const std::string& text, const std::string& what);
// A whole number within Min..Max ("12", "+3"); Failure naming WHAT and the text
// otherwise.
int32_t wholeNumber(const std::string& text, const std::string& what, int32_t min = INT32_MIN,
                    int32_t max = INT32_MAX);
// Value itself when it is finite; Failure "WHAT: the result is not a finite number"
// otherwise, for results that a plug-in computed from finite input.
double finiteResult(double value, const std::string& what);

// Degrees as typed (decimal, or degrees:minutes[:seconds]), in radians through the
// plug-in's Rad2.
double angle(const Plugin& p, const std::string& text, const std::string& what);
// The same, refused beyond -90..90 and -180..180 degrees.
double latitude(const Plugin& p, const std::string& text, const std::string& what = "latitude");
double longitude(const Plugin& p, const std::string& text, const std::string& what = "longitude");

// Value with Decimals decimals ("%.3f"); with Sign, a "+" before values that are not
// negative ("%+.3f").
std::string fixed(double value, int decimals, bool sign = false);
// The shortest text that reads back as Value ("%g" without losing digits).
std::string shortest(double value);
// Value with at most Digits significant digits, as "%.<Digits>g" writes it in the C
// locale.
std::string general(double value, int digits);

}  // namespace topohost
