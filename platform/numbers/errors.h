// The error family that reaches the host: faults of real arithmetic, text that is not
// a number, files that cannot be opened, read or written, and arrays too short for the
// routine. One definition, in the installed headers, where hosts catch them by type.
#pragma once

#include <topokit/errors.h>
