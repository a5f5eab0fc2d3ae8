// Standard input, output and error that are open before anything else is.
#pragma once

namespace zelvar::demo {

// Opens /dev/null on whichever of descriptors 0, 1 and 2 is closed. A program
// started by a launcher, cron or a daemon may have them closed; the next file
// or connection opened would then take the number, and a message meant for
// stderr would land in it. Call first thing in main.
void open_missing_standard_streams();

}  // namespace zelvar::demo
