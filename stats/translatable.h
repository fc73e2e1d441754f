#pragma once

// Marks a text for the catalogues without the layers below the windows using Qt: lupdate reads
// the mark, and the windows translate the text in the mark's context. The definition is token
// for token the toolkit's own, so either header may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
