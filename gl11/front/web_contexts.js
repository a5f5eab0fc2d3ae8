// Every change of the current WebGL context, whoever makes it (GLUT, SDL,
// EGL and html5 all go through GL.makeContextCurrent), is reported to the
// OpenGL 1.1 subset (web_contexts.cpp) before and after it happens.
mergeInto(LibraryManager.library, {
  zelvar_gl11_watch_web_contexts__deps: ['$GL', 'zelvar_gl11_leaving_web_context',
                                         'zelvar_gl11_entered_web_context'],
  zelvar_gl11_watch_web_contexts: function() {
    var makeContextCurrent = GL.makeContextCurrent;
    GL.makeContextCurrent = function(handle) {
      _zelvar_gl11_leaving_web_context();
      var made = makeContextCurrent.call(GL, handle);
      _zelvar_gl11_entered_web_context(made ? (handle || 0) : 0);
      return made;
    };
  },
});
