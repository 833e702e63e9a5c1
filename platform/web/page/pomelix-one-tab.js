// One tab plays at a time, so that no tab writes progress over another's: the game runs while its tab holds
// a lock of the browser's (Web Locks). A tab opened meanwhile says that the game is open elsewhere and
// offers to play here; taking over asks the holder to stop, and the lock passes once the holder's last save
// is written. A tab that lost the game reloads to play again, so it starts from the saved progress.
(function () {
  'use strict';
  const pomelix = window.pomelix;
  const notice = document.getElementById('elsewhere');
  const playHere = document.getElementById('play-here');
  const lockName = 'pomelix-game:' + new URL('.', location.href).pathname;
  // A holder that does not answer (a frozen tab) is overruled after this long; its saves were written
  // when they were made.
  const patienceMs = 4000;
  const startPatienceMs = 1500;
  if (!navigator.locks || typeof BroadcastChannel === 'undefined') return;
  const channel = new BroadcastChannel(lockName);
  const releaseStart = pomelix.holdStart('one-tab');
  let release = null;
  let held = false;

  function request(options) {
    let granted = false;
    return new Promise((answer) => {
      navigator.locks
        .request(lockName, options, (lock) => {
          if (!lock) return answer(false);
          granted = held = true;
          answer(true);
          return new Promise((done) => (release = done));
        })
        .then(
          () => granted && (held = false),
          () => {
            if (!granted) return answer(false);
            // Taken by force: whatever this tab does from now on would go unsaved.
            held = false;
            stop();
          },
        );
    });
  }

  function showNotice(shown) {
    notice.classList.toggle('shown', shown);
    notice.setAttribute('aria-hidden', String(!shown));
  }

  function stop() {
    if (pomelix.handedOver) return;
    pomelix.handedOver = true;
    showNotice(true);
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context) context.suspend();
    if (!pomelix.startedMs) return;
    pomelix.call('_pomelix_web_hand_over');
  }

  // The game's storage has written its last save: the lock may go.
  Module.pomelixHandedOver = () => {
    if (release) release();
    release = null;
  };

  channel.onmessage = (event) => {
    if (event.data !== 'take-over' || !held) return;
    stop();
    if (!pomelix.startedMs) Module.pomelixHandedOver();
  };

  playHere.addEventListener('click', () => {
    playHere.disabled = true;
    channel.postMessage('take-over');
    const waiting = new AbortController();
    let done = false;
    const play = (got) => {
      if (!got || done) return;
      done = true;
      clearTimeout(overruled);
      waiting.abort();
      if (pomelix.handedOver) {
        location.reload();
        return;
      }
      showNotice(false);
      releaseStart();
    };
    const overruled = setTimeout(() => request({ steal: true }).then(play), patienceMs);
    request({ signal: waiting.signal }).then(play);
  });

  // A reload's old page may keep the lock a moment longer; a tab that really plays keeps it.
  request({ signal: AbortSignal.timeout(startPatienceMs) }).then((got) => {
    if (got) releaseStart();
    else showNotice(true);
  });
})();
