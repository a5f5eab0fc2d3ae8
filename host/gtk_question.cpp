// The question service of the gtk backend: a GTK 3 message dialog. GTK sets
// the locale of the process it starts in; only the demo links this file. A
// lost X server is the display-loss service's (desktop_display.cpp), which
// the window module sets up after the questions.
#include <gtk/gtk.h>

#include "host.h"

namespace zelvar::host {

Answer ask_yes_no(const char* text, const char* caption) {
    // No display (an SSH session without X forwarding, a bare CI machine):
    // the box cannot be shown, which the caller counts as Yes.
    if (!gtk_init_check(nullptr, nullptr)) return Answer::NotShown;

    // "%s" keeps the text literal: no printf or markup interpretation.
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                               GTK_BUTTONS_YES_NO, "%s", text);
    gtk_window_set_title(GTK_WINDOW(dialog), caption);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_YES);

    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // Let GTK finish unmapping the dialog before the program's window opens.
    while (gtk_events_pending()) gtk_main_iteration();

    if (response == GTK_RESPONSE_NO) return Answer::No;
    if (response == GTK_RESPONSE_YES) return Answer::Yes;
    return Answer::NotShown;  // closed without an answer
}

}  // namespace zelvar::host
