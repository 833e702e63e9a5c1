// SDL's audio calls these from its inline JavaScript, which the linker does not see; naming them as the
// dependencies of one library function that the link includes brings them in.
mergeInto(LibraryManager.library, {
  pomelix_sdl_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  pomelix_sdl_audio_deps: function () {},
});
