// A hidden page is the game gone to the background, as a phone's home button sends it there: the game's
// background handler runs, its frames stop and its sound is paused, the audio context suspended; shown
// again, all of it comes back.
(function () {
  'use strict';
  const pomelix = window.pomelix;

  function follow() {
    if (!pomelix.startedMs || pomelix.handedOver) return;
    const away = document.hidden;
    pomelix.call('_pomelix_web_background', away ? 1 : 0);
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (away) context.suspend();
    else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) context.resume();
  }
  document.addEventListener('visibilitychange', follow);
  addEventListener('pagehide', follow);
  addEventListener('pageshow', follow);
  addEventListener('pomelixstarted', follow);
})();
