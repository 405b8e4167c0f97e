// Marks a text of a Qt-free table for lupdate (which reads the macro as
// QT_TRANSLATE_NOOP) and leaves it as it is; the text is translated where it
// is shown, under the same context.
#pragma once

#define QUORVEL_TRANSLATE_NOOP(context, english) english
