// What a computation may include: the platform's core and the shared maths. It builds,
// so that the refusals beside it fail for the header they name and nothing else.
#include "canvas/canvas.h"
#include "dvarglob.h"
#include "files/files.h"
#include "loader/dynlib.h"
#include "numbers/numbers.h"
#include "text/text.h"
#include "ui/message.h"
#include "ui/rtf_text.h"

void boundaryProbe() { topo::showMessage("probe"); }
