// Loads the content packages this screen needs, then the program; the page's last script, so that every
// hold on the start is in place before the program runs.
(function () {
  'use strict';
  const pomelix = window.pomelix;
  const loaded = new Set();

  // The game's own rule (launch/content_set.h): past 1.25 frame pixels per design unit of its 480 x 800
  // design, the large pictures; near the line both sets come, so whichever the game picks is there. A
  // phone turned sideways starts once upright, so its upright size decides.
  function partsNeeded() {
    let [width, height] = [innerWidth, innerHeight];
    if (pomelix.touchScreen && width > height) [width, height] = [height, width];
    const pixelsPerUnit = Math.min(width / 480, height / 800) * (window.devicePixelRatio || 1);
    const parts = ['common'];
    if (pixelsPerUnit > 1.25 * 0.95) parts.push('large');
    if (pixelsPerUnit <= 1.25 * 1.05) parts.push('base');
    return parts;
  }

  function load(name) {
    const script = document.createElement('script');
    script.src = name;
    script.async = false;
    const done = new Promise((settled) => (script.onload = script.onerror = settled));
    document.body.appendChild(script);
    return done;
  }

  function loadParts(parts) {
    const fresh = parts.filter((part) => !loaded.has(part));
    for (const part of fresh) loaded.add(part);
    pomelix.contentParts = [...loaded];
    return fresh.map((part) => load('pomelix-' + part + '.js'));
  }

  loadParts(partsNeeded());
  load('pomelix.js');
  // A start held for long (another tab played, the phone was sideways) may find another screen by then.
  pomelix.beforeStart = () => {
    const late = loadParts(partsNeeded());
    return late.length ? Promise.all(late) : null;
  };
})();
