// The exports of Sheetdialogs, under the system's names, declared in the installed
// header.
#pragma once

#include <topokit/sheetdialogs.h>

#include "export.h"
#include "ui/form.h"
