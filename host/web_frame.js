// Frame pacing for the browser: every buffer swap hands control back to the
// browser and resumes at its next animation frame, so the program's endless
// loop runs one pass per painted frame. "?frames=N" in the page's address
// stops the loop for good after the N-th swap (for tests and still pictures).
mergeInto(LibraryManager.library, {
  zelvar_web_frame_done__deps: ['$callUserCallback'],
  zelvar_web_frame_done: function(frame) {
    var page = Module['zelvarPage'];
    if (page && page.frameDrawn) page.frameDrawn(frame);
    var limit = Number(new URLSearchParams(location.search).get('frames'));
    Asyncify.handleSleep(function(wakeUp) {
      if (limit > 0 && frame >= limit) {
        if (page && page.stopped) page.stopped(frame);
        return;  // never woken: the loop stays where it is
      }
      // callUserCallback ends quietly when the program exits during the
      // resumed pass (Escape), instead of an uncaught ExitStatus.
      requestAnimationFrame(function() { callUserCallback(wakeUp); });
    });
  },
});
