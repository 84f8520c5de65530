// The canvas interface is the host's: one definition, in the installed headers.
#pragma once

#include <topokit/canvas.h>
