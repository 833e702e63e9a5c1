// The page around the game: the emscripten module with its loading progress, the holds that keep the game
// from starting (the page's other scripts add them), frames and sound woken by input, videoOK for the
// host, and the probe the tests read (only with ?test).
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const text = document.getElementById('loading-text');
  const holds = new Set();
  let preRunDone = false;

  function hold(name) {
    holds.add(name);
    if (preRunDone) Module.addRunDependency('pomelix-' + name);
  }

  function release(name) {
    if (!holds.has(name)) return;
    // The last hold going: what the start needs by now (another pixel ratio than at loading, a phone
    // turned upright) comes first, under a hold of its own.
    const more = holds.size === 1 && pomelix.beforeStart && pomelix.beforeStart();
    if (more) {
      hold('before-start');
      more.finally(() => release('before-start'));
    }
    holds.delete(name);
    if (preRunDone) Module.removeRunDependency('pomelix-' + name);
  }

  const pomelix = (window.pomelix = {
    loadStartMs: performance.now(),
    startedMs: 0,
    leaving: false,
    // The game's exports, once it runs: calls made earlier do nothing.
    call(name, ...args) {
      if (!pomelix.startedMs || pomelix.leaving || !Module[name]) return undefined;
      return Module[name](...args);
    },
    // Keeps the game from starting until the returned function is called (the program may load meanwhile).
    holdStart(name) {
      hold(name);
      return () => release(name);
    },
    // The host reports a rewarded video watched to its end.
    videoOK() {
      pomelix.call('_pomelix_web_wake');
      pomelix.call('_Java_com_quillnest_pomelix_TarnAdSDK_videoOK', 0, 0);
    },
    // The host's way out of the game (its on_Exit); the page's back handling knows how far back.
    leave() {
      pomelix.leaving = true;
      if (pomelix.onLeave) pomelix.onLeave();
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
    preRun: [
      () => {
        preRunDone = true;
        for (const name of holds) Module.addRunDependency('pomelix-' + name);
      },
    ],
    setStatus(status) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
      if (counts) progress(Number(counts[1]), Number(counts[2]));
    },
    pomelixStarted() {
      pomelix.startedMs = performance.now();
      loading.classList.add('gone');
      dispatchEvent(new Event('pomelixstarted'));
    },
    onAbort(what) {
      loading.classList.remove('gone');
      text.textContent = 'Pomelix stopped: ' + what;
    },
  };

  // The game asks for no frames while at rest; any input brings them back before SDL queues it.
  const wake = () => pomelix.call('_pomelix_web_wake');
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'pointerdown', 'pointermove', 'pointerup',
    'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup'])
    document.addEventListener(type, wake, { capture: true, passive: true });

  // Browsers keep sound off until a gesture they accept; a touch's start is not one of them.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended' && !document.hidden && !pomelix.handedOver) context.resume();
  }
  for (const type of ['touchend', 'click', 'keydown', 'pointerup']) document.addEventListener(type, resumeSound, true);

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
      exists: (file) => !!(Module.FS && Module.FS.analyzePath(file).exists),
      sound: () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'),
      timing: () => ({ loadStartMs: pomelix.loadStartMs, startedMs: pomelix.startedMs }),
      contentParts: () => pomelix.contentParts,
    };
  }
})();
