// The primary screen's size from GDK.
#include <gtk/gtk.h>

#include "screen_size.h"

namespace zelvar::host {

ScreenSize primary_screen_size() {
    if (!gtk_init_check(nullptr, nullptr)) return {0, 0};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return {0, 0};

    // GDK reports logical pixels; SDL sizes windows in physical ones.
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    return {area.width * scale, area.height * scale};
}

}  // namespace zelvar::host
