// The exports of the layer and region lists, declared in the installed header.
#pragma once

#include <topokit/sheetdialogs.h>

#include "export.h"
