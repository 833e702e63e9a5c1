// The browser's back button as the game's back key, every time: the page keeps two history entries of its
// own and sits on the top one; back lands on the lower one, becomes the key, and the page goes forward
// again. The host's exit goes back past both.
(function () {
  'use strict';
  const pomelix = window.pomelix;
  let onLower = false;
  history.replaceState({ pomelix: 'lower' }, '');
  history.pushState({ pomelix: 'top' }, '');
  window.addEventListener('popstate', (event) => {
    if (pomelix.leaving) return;
    const state = event.state && event.state.pomelix;
    if (state === 'top') {
      onLower = false;
      return;
    }
    if (state !== 'lower') return;
    onLower = true;
    pomelix.call('_pomelix_web_wake');
    pomelix.call('_pomelix_web_back');
    // The key is handled at the game's next frame; an exit asked for there goes back from here.
    setTimeout(() => {
      if (!pomelix.leaving && onLower) history.forward();
    }, 100);
  });
  pomelix.onLeave = () => history.go(onLower ? -1 : -2);
})();
