// The yes/no question as the browser's own confirm() dialog: OK is Yes,
// Cancel is No. The dialog has no title of its own, so the caption heads the
// message.
#include <emscripten.h>

#include "host.h"

namespace {

// The JavaScript in the block below is left as written.
// clang-format off
EM_JS(int, zelvar_web_confirm, (const char* text, const char* caption), {
    return confirm(UTF8ToString(caption) + "\n\n" + UTF8ToString(text)) ? 1 : 0;
});
// clang-format on

}  // namespace

namespace zelvar::host {

Answer ask_yes_no(const char* text, const char* caption) {
    return zelvar_web_confirm(text, caption) ? Answer::Yes : Answer::No;
}

}  // namespace zelvar::host
