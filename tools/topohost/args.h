// Numbers and angles typed on topohost's command line, and the texts of the numbers it
// prints. All of them take and give the point whatever the locale: Qt sets the C
// library's locale from the environment as soon as it starts, and the users run a
// locale with the decimal comma.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topohost {

class Plugin;

inline constexpr const char* kAngleHelp =
    "angles are decimal degrees (41.3, -0.5) or degrees:minutes[:seconds] (41:18:05.26, "
    "-0:30)";

// Every failure of a command reads "topohost CMD: what is wrong" (main puts the first
// part in front): the input quoted as typed, then which argument it was.

// "argument 3, the height": where an input stands on the command line (counted from 1
// after the command's name) and what it means, for the messages below.
std::string argument(size_t position, const std::string& meaning);

// Failure "unknown option 'OPTION'", or "'OPTION' needs a value" when it is one that
// takes a value and none follows.
[[noreturn]] void unknownOption(const std::string& option);
[[noreturn]] void missingValue(const std::string& option);

// The extension of Path's file name in lower case, with its dot (".png"); empty when
// the name has none.
std::string extensionOf(const std::string& path);

// Refuses, before anything is drawn, output names that cannot be written: an option
// ("unknown option '--x'"), a name without .png, .pdf or .svg, or no name at all. The
// first of Outputs stands at argument FirstPosition.
void requireOutputs(const std::vector<std::string>& outputs, size_t firstPosition);

// Failure "takes N arguments (NAMES), not M" when Args has fewer than Min or more than
// Max.
void requireCount(const std::vector<std::string>& args, size_t min, size_t max,
                  const std::string& names);

// A finite number ("41.3", "+2", "-1e3"); Failure "'TEXT' is not a number (WHAT)".
double number(const std::string& text, const std::string& what);
// A whole number within Min..Max ("12", "+3"); Failure "'TEXT' is not a whole number
// (WHAT)" or "... lies outside MIN..MAX (WHAT)" otherwise.
int32_t wholeNumber(const std::string& text, const std::string& what, int32_t min = INT32_MIN,
                    int32_t max = INT32_MAX);
// Value itself when it is finite; Failure "WHAT: the result is not a finite number"
// otherwise, for results that a plug-in computed from finite input.
double finiteResult(double value, const std::string& what);

// Degrees as typed (decimal, or degrees:minutes[:seconds]), in radians through the
// plug-in's Rad2.
double angle(const Plugin& p, const std::string& text, const std::string& what);
// The same, refused beyond -90..90 and -180..180 degrees.
double latitude(const Plugin& p, const std::string& text, const std::string& what);
double longitude(const Plugin& p, const std::string& text, const std::string& what);

// Text as it may go to a terminal: control characters (C0, DEL and the C1 range) shown
// as \xNN, backslashes doubled, so that a name from a file cannot move the cursor,
// retitle the window or hide what follows it.
std::string printable(const std::string& text);

// Value with Decimals decimals ("%.3f"); with Sign, a "+" before values that are not
// negative ("%+.3f").
std::string fixed(double value, int decimals, bool sign = false);
// The shortest text that reads back as Value ("%g" without losing digits).
std::string shortest(double value);
// Value with at most Digits significant digits, as "%.<Digits>g" writes it in the C
// locale.
std::string general(double value, int digits);

}  // namespace topohost
