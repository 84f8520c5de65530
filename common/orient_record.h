// The orientation record is one of the records at the exports: one definition, in the
// installed headers.
#pragma once

#include <topokit/types.h>
