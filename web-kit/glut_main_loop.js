// The hold glut_main_loop.c keeps on the runtime while GLUT's main loop runs.
mergeInto(LibraryManager.library, {
  zelvar_glut_hold_runtime__deps: ['$runtimeKeepalivePush'],
  zelvar_glut_hold_runtime: function() { runtimeKeepalivePush(); },
  zelvar_glut_release_runtime__deps: ['$runtimeKeepalivePop'],
  zelvar_glut_release_runtime: function() { runtimeKeepalivePop(); },
});
