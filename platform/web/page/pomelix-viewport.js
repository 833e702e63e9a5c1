// The canvas follows the page: every resize, turn and change of the visual viewport (an address bar that
// grows or shrinks) gives the game the new size inside the safe areas, and the game fits its design into
// it. Phones and tablets held sideways see a notice to turn them; the game starts upright.
(function () {
  'use strict';
  const pomelix = window.pomelix;
  const canvas = document.getElementById('canvas');
  const upright = document.getElementById('upright');
  const insets = document.getElementById('safe-area');
  const ads = document.getElementById('ads');
  pomelix.touchScreen = matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  let releaseStart = null;
  let lastSize = '';

  function viewport() {
    const visual = window.visualViewport;
    return visual ? [visual.width, visual.height] : [innerWidth, innerHeight];
  }

  function fit() {
    const [width, height] = viewport();
    const sideways = pomelix.touchScreen && width > height;
    document.body.classList.toggle('sideways', sideways);
    upright.setAttribute('aria-hidden', String(!sideways));
    if (!sideways && releaseStart) {
      releaseStart();
      releaseStart = null;
    }
    // The safe-area element is laid out inside env(safe-area-inset-*); its box is the game's place.
    const box = insets.getBoundingClientRect();
    const left = Math.max(0, Math.round(box.left));
    const top = Math.max(0, Math.round(box.top));
    const w = Math.max(1, Math.floor(Math.min(box.right, width) - left));
    const h = Math.max(1, Math.floor(Math.min(box.bottom, height) - top));
    // The canvas's CSS size is the page's to set; the game sizes its drawing buffer to match.
    // The host's ad places are fractions of the game's frame: they sit on the canvas.
    const place = { left: left + 'px', top: top + 'px', width: w + 'px', height: h + 'px' };
    Object.assign(canvas.style, place);
    Object.assign(ads.style, place);
    pomelix.gameSize = [w, h];
    const size = `${w}x${h}x${window.devicePixelRatio}`;
    if (size === lastSize || !pomelix.startedMs) return;
    lastSize = size;
    pomelix.call('_pomelix_web_resize', w, h);
  }

  if (pomelix.touchScreen && innerWidth > innerHeight) releaseStart = pomelix.holdStart('upright');
  addEventListener('pomelixstarted', () => {
    lastSize = '';
    fit();
  });
  addEventListener('resize', fit);
  addEventListener('orientationchange', fit);
  if (window.visualViewport) visualViewport.addEventListener('resize', fit);
  // The safe areas may change with no resize (a status bar shown or hidden).
  if (window.ResizeObserver) new ResizeObserver(fit).observe(insets);
  // A new pixel ratio alone (a zoom, another screen) fires no resize.
  (function followPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      fit();
      followPixelRatio();
    }, { once: true });
  })();
  matchMedia('(orientation: portrait)').addEventListener('change', fit);
  fit();

  try {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
  } catch (refused) {
    // Only full-screen pages may lock; the page then asks to turn the phone instead.
  }
})();
