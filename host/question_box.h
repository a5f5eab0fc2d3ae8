// A modal yes/no question in the desktop's own dialog.
#pragma once

namespace zelvar::host {

enum class Answer { Yes, No, NotShown };

// Shows a modal dialog with a question icon and Yes/No buttons, Yes being the
// default, and waits for the answer. With no desktop to show it on, returns
// Answer::NotShown, which callers count as Yes.
Answer ask_yes_no(const char* text, const char* caption);

}  // namespace zelvar::host
