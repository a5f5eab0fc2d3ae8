// The question service on Windows: the system's own message box, with no
// owner window (the program's window does not exist yet), a question icon
// and Yes and No buttons, Yes being the default.
#include <windows.h>

#include "host.h"

namespace zelvar::host {

Answer ask_yes_no(const char* text, const char* caption) {
    switch (MessageBoxA(nullptr, text, caption, MB_ICONQUESTION | MB_YESNO)) {
        case IDNO:
            return Answer::No;
        case 0:  // the box could not be shown
            return Answer::NotShown;
        default:  // IDYES, or closed another way
            return Answer::Yes;
    }
}

}  // namespace zelvar::host
