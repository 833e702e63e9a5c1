// The page around the game: loading progress, sound after the first touch, the browser's back button as
// the game's back key, videoOK for the host, and the probe the tests read (only with ?test).
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const text = document.getElementById('loading-text');
  let leaving = false;

  const pomelix = (window.pomelix = {
    loadStartMs: performance.now(),
    startedMs: 0,
    // The host reports a rewarded video watched to its end.
    videoOK() {
      if (Module._Java_com_quillnest_pomelix_TarnAdSDK_videoOK) Module._Java_com_quillnest_pomelix_TarnAdSDK_videoOK(0, 0);
    },
    // The host's way out of the game (its on_Exit): back past the page's own history entry.
    leave() {
      leaving = true;
      history.back();
    },
  });

  function progress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    text.textContent = share < 1 ? 'Loading… ' + Math.floor(share * 100) + '%' : 'Starting…';
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: (line) => console.log(line),
    printErr: (line) => console.log(line),
    setStatus(status) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
      if (counts) progress(Number(counts[1]), Number(counts[2]));
    },
    pomelixStarted() {
      pomelix.startedMs = performance.now();
      loading.classList.add('gone');
    },
    onAbort(what) {
      loading.classList.remove('gone');
      text.textContent = 'Pomelix stopped: ' + what;
    },
  };

  // The content packages this screen needs, then the program. The game's own rule (launch/content_set.h):
  // past 1.25 frame pixels per design unit of its 480 x 800 design, the large pictures; near the line
  // both sets come, so whichever the game picks is there.
  const pixelsPerUnit = Math.min(innerWidth / 480, innerHeight / 800) * (window.devicePixelRatio || 1);
  const parts = ['common'];
  if (pixelsPerUnit > 1.25 * 0.95) parts.push('large');
  if (pixelsPerUnit <= 1.25 * 1.05) parts.push('base');
  pomelix.contentParts = parts;
  for (const name of parts.map((part) => 'pomelix-' + part + '.js').concat('pomelix.js')) {
    const script = document.createElement('script');
    script.src = name;
    script.async = false;
    document.body.appendChild(script);
  }

  // Browsers keep sound off until a gesture they accept; a touch's start is not one of them.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  for (const type of ['touchend', 'click', 'keydown', 'pointerup']) document.addEventListener(type, resumeSound, true);

  // One history entry of our own: the back button takes it and becomes the game's back key.
  history.pushState({ pomelix: true }, '');
  window.addEventListener('popstate', () => {
    if (leaving) return;
    history.pushState({ pomelix: true }, '');
    if (Module._pomelix_web_back) Module._pomelix_web_back();
  });

  try {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
  } catch (refused) {
    // Only full-screen pages may lock; the page then asks to turn the phone instead.
  }

  if (params.has('test')) {
    Module.pomelixSeed = Number(params.get('seed')) || 0;
    // Nothing is asked before the game has started: an early call would find no engine (and would leave
    // emscripten's wrapper of the export pointing at nothing).
    const json = (name, types, args) =>
      pomelix.startedMs ? JSON.parse(Module.cwrap(name, 'string', types)(...args)) : undefined;
    window.pomelixProbe = {
      state: () => json('pomelix_probe_state', [], []),
      button: (name) => json('pomelix_probe_button', ['string'], [name]),
      node: (name, tag = -1) => json('pomelix_probe_node', ['string', 'number'], [name, tag]),
      cell: (col, row) => json('pomelix_probe_cell', ['number', 'number'], [col, row]),
      resetClock: () => pomelix.startedMs && Module.cwrap('pomelix_probe_reset_clock', null, [])(),
      settings() {
        try {
          return new TextDecoder().decode(Module.FS.readFile('/persist/settings.txt'));
        } catch (missing) {
          return '';
        }
      },
      sound: () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'),
      timing: () => ({ loadStartMs: pomelix.loadStartMs, startedMs: pomelix.startedMs }),
      contentParts: () => pomelix.contentParts,
    };
  }
})();
