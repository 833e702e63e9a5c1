// The page as an app a player keeps on a phone: two tabs that never lose progress, a canvas that follows
// every change of the viewport (turns, the address bar, a tablet), back that works every time, a hidden
// page that goes silent, no frames at rest, installability, an offline start, and what a first load and a
// reload download. Phones of 360 x 740 at 3 and tablets of 768 x 1024 at 2, by touch. Run by tools/web/test.sh.
'use strict';
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { serve } = require('../../tools/web/serve.cjs');
const { PageDriver, servedPage, sleep } = require('./page_driver.cjs');
const { bootToMenu, link, level1Links, openLevel1, report, winLevel1 } = require('./level_one.cjs');

const served = servedPage();
const { pageDir, shotsDir } = served;
const phone = { width: 360, height: 740, scale: 3 };
const tablet = { width: 768, height: 1024, scale: 2 };

// Each test in a browser profile of its own, so that a tab a failed test left open holds no lock and keeps
// no progress for the next.
async function inProfile(run) {
  const profile = await served.browser.createBrowserContext();
  try {
    await run(profile);
  } finally {
    await profile.close();
  }
}

async function until(driver, what, expression, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await driver.evaluate(expression).catch(() => false)) return;
    await sleep(50);
  }
  throw new Error(`${driver.prefix}: timed out waiting for ${what} (${expression})`);
}

const shown = (id) => `getComputedStyle(document.getElementById(${JSON.stringify(id)})).display !== 'none'`;

async function tapElement(driver, id) {
  const box = await driver.evaluate(`(() => { const r = document.getElementById(${JSON.stringify(id)})
    .getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`);
  await driver.tap(box);
}

// The canvas in CSS pixels, its drawing buffer and the part of it the game last drew in, in device pixels.
const canvasFit = (driver) => driver.evaluate(`(() => { const c = document.getElementById('canvas');
  const gl = c.getContext('webgl2') || c.getContext('webgl'); const [, , w, h] = gl.getParameter(gl.VIEWPORT);
  const r = c.getBoundingClientRect(); return [r.width, r.height, c.width, c.height, w, h]; })()`);

async function resize(driver, width, height) {
  driver.width = width;
  driver.height = height;
  await driver.page.setViewport({ width, height, deviceScaleFactor: driver.scale, isMobile: true, hasTouch: true,
    isLandscape: width > height });
}

// The canvas fills the viewport at every turn and resize, and a button is where a finger can reach it.
async function assertFits(driver, what) {
  const { width, height, scale } = driver;
  const wanted = [width, height, width * scale, height * scale, width * scale, height * scale];
  let fit;
  for (let tries = 0; tries < 40; ++tries) {
    fit = await canvasFit(driver);
    if (fit.join() === wanted.join()) break;
    await sleep(50);
  }
  assert.deepEqual(fit, wanted, `${what}: the canvas fills the viewport and the game draws all of it`);
  await sleep(200);
  const play = await driver.at('button("btPlay")');
  assert.ok(play.x > 0 && play.x < width && play.y > 0 && play.y < height, `${what}: Play is on screen at ${JSON.stringify(play)}`);
}

// Play still reaches the level select, and nothing went wrong on the page.
async function playsOnAndCloses(driver) {
  await driver.tapButton('btPlay');
  await driver.waitFor('the level select', (s) => s.screen === 'LevelScene');
  assert.deepEqual(driver.problems, []);
  await driver.page.close();
}

// Sideways the game hides behind the notice to turn the device; upright again it fits as before.
async function turnAndBack(driver) {
  const { width, height } = driver;
  await resize(driver, height, width);
  await until(driver, 'the notice to turn it upright', shown('upright'));
  await driver.shot('sideways');
  await resize(driver, width, height);
  await until(driver, 'the notice gone', `!(${shown('upright')})`);
  await assertFits(driver, 'turned back');
}

test('two tabs: the second says the game is open elsewhere, takes over after the first has saved, and no win is lost', () => inProfile(async (profile) => {
  const first = await PageDriver.open(profile, { ...phone, shotsDir, prefix: 'tabs-first' });
  await bootToMenu(first, served.url);
  const second = await PageDriver.open(profile, { ...phone, shotsDir, prefix: 'tabs-second' });
  await second.page.goto(served.url + '?test&seed=7');
  await until(second, 'the notice in the second tab', shown('elsewhere'));
  assert.equal(await second.probe('state()'), undefined, 'the second tab does not start the game');
  await second.shot('open-elsewhere');

  await first.page.bringToFront();
  await winLevel1(first);
  const saved = await first.probe('settings()');
  assert.match(saved, /PomelixXing002Old 0/, 'the win opens level 2');

  await second.page.bringToFront();
  await tapElement(second, 'play-here');
  await second.waitFor('the menu in the second tab', (s) => s.screen === 'MenuScene', 30000);
  await until(first, 'the notice in the first tab', shown('elsewhere'));
  assert.equal(await second.probe('settings()'), saved, 'the second tab starts from the first one\'s saves');
  await second.tapButton('btPlay');
  await second.waitFor('the level select', (s) => s.screen === 'LevelScene');
  await sleep(600);
  await second.shot('levels');
  await second.tap(await second.at('node("KAI", 2)')); // a save: the level to play
  await second.waitFor('level 2', (s) => s.screen === 'GameScene', 20000);
  await sleep(500);
  await second.page.close();

  await first.shot('handed-over'); // a shot brings its tab to the front, which a hidden tab would not play
  await first.page.reload();
  await first.waitFor('the menu after the reload', (s) => s.screen === 'MenuScene', 30000);
  const kept = await first.probe('settings()');
  for (const key of ['PomelixXing001Old 3', 'PomelixXing002Old 0', 'PomelixCurrentLevel 2'])
    assert.ok(kept.includes(key), `${key} is kept: ${kept}`);
  assert.deepEqual(first.problems, []);
  assert.deepEqual(second.problems, []);
  await first.page.close();
}));

test('the canvas follows turns and the address bar with the show-all fit; sideways, phones and tablets say to turn them', () => inProfile(async (profile) => {
  const driver = await PageDriver.open(profile, { ...phone, shotsDir, prefix: 'viewport-phone' });
  await bootToMenu(driver, served.url);
  await assertFits(driver, 'at start');
  await driver.shot('menu');
  await resize(driver, 360, 660); // the address bar grows
  await assertFits(driver, 'with a taller address bar');
  await driver.shot('address-bar');
  await resize(driver, 360, 740);
  await assertFits(driver, 'with the address bar gone again');
  await turnAndBack(driver);
  // A notch and a home indicator: the game keeps clear of both.
  await driver.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 40, bottom: 30 } });
  await until(driver, 'the game inside the safe area', `(() => { const r = document.getElementById('canvas')
    .getBoundingClientRect(); return [r.x, r.y, r.width, r.height].join() === '0,40,360,670'; })()`);
  assert.deepEqual(await driver.evaluate(`(({ x, y, width, height }) => [x, y, width, height])(document
    .getElementById('ads').getBoundingClientRect())`), [0, 40, 360, 670], 'the ad places sit on the game');
  await sleep(300);
  await driver.shot('safe-areas');
  await playsOnAndCloses(driver);

  const sideways = await PageDriver.open(profile, { width: 740, height: 360, scale: 3, shotsDir, prefix: 'viewport-sideways' });
  await sideways.page.goto(served.url + '?test&seed=7');
  await until(sideways, 'the notice to turn the phone', shown('upright'));
  await sleep(1000);
  await sideways.shot('boot-sideways');
  assert.equal(await sideways.probe('state()'), undefined, 'the game waits until the phone is upright');
  // Meanwhile on a screen of another pixel ratio: the start finds the base pictures it now wants.
  sideways.scale = 1;
  await resize(sideways, 360, 740);
  await sideways.waitFor('the menu, upright', (s) => s.screen === 'MenuScene', 30000);
  assert.deepEqual(await sideways.probe('contentParts()'), ['common', 'large', 'base']);
  await assertFits(sideways, 'booted sideways, then upright');
  await sleep(400);
  await sideways.shot('menu-upright');
  await playsOnAndCloses(sideways);

  const pad = await PageDriver.open(profile, { ...tablet, shotsDir, prefix: 'viewport-tablet' });
  await bootToMenu(pad, served.url);
  await assertFits(pad, 'a tablet');
  await sleep(400);
  await pad.shot('menu');
  await turnAndBack(pad);
  assert.deepEqual(pad.problems, []);
  await pad.page.close();
}));

test('back, three times on each screen: the menu asks the host to exit, the level select goes to the menu, the board pauses', () => inProfile(async (profile) => {
  const driver = await PageDriver.open(profile, {
    ...tablet, shotsDir, prefix: 'back',
    // A host that hears the exit but stays, so that the page can be asked again.
    beforeLoad: () => (window.pomelixHost = { calls: [], on_Exit() { this.calls.push('on_Exit'); return 0; } }),
  });
  await bootToMenu(driver, served.url);
  const exits = () => driver.evaluate('window.pomelixHost.calls.filter((c) => c === "on_Exit").length');
  for (let press = 1; press <= 3; ++press) {
    await driver.page.goBack();
    await until(driver, `exit request ${press}`, `window.pomelixHost.calls.filter((c) => c === "on_Exit").length === ${press}`);
    await sleep(300);
    assert.equal((await driver.probe('state()')).screen, 'MenuScene');
  }
  assert.equal(await exits(), 3);
  for (let press = 1; press <= 3; ++press) {
    await driver.tapButton('btPlay');
    await driver.waitFor('the level select', (s) => s.screen === 'LevelScene');
    await sleep(300);
    await driver.page.goBack();
    await driver.waitFor(`the menu by back ${press}`, (s) => s.screen === 'MenuScene');
    await sleep(300);
  }
  await openLevel1(driver);
  for (let press = 1; press <= 3; ++press) {
    await driver.page.goBack();
    await driver.waitFor(`the pause dialog by back ${press}`, (s) => s.dialogs.includes('PauseLayer'));
    await sleep(800);
    if (press === 3) await driver.shot('paused-by-back');
    await driver.tapButton('btResume');
    await driver.waitFor('play again', (s) => s.dialogs.length === 0 && !s.boardBusy);
    await sleep(300);
  }
  assert.equal(await exits(), 3, 'no exit asked for off the menu');
  assert.ok(driver.page.url().startsWith(served.url), 'still on the page');
  assert.deepEqual(driver.problems, []);
  await driver.page.close();

  // With the page's own host, back on the menu leaves the page.
  const leaving = await PageDriver.open(profile, { ...phone, shotsDir, prefix: 'back-leaves' });
  await leaving.page.goto('about:blank');
  await bootToMenu(leaving, served.url);
  await leaving.page.goBack();
  const end = Date.now() + 10000;
  while (Date.now() < end && leaving.page.url() !== 'about:blank') await sleep(50);
  assert.equal(leaving.page.url(), 'about:blank', 'the host\'s exit leaves the page');
  await leaving.page.close();
}));

test('a hidden page goes to the background: no frames, the sound suspended; shown again, play goes on', () => inProfile(async (profile) => {
  const driver = await PageDriver.open(profile, {
    ...phone, shotsDir, prefix: 'hidden',
    beforeLoad: () => {
      window.animationFrames = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (call) => (++window.animationFrames, ask(call));
    },
  });
  await bootToMenu(driver, served.url);
  await driver.tapButton('btPlay');
  await driver.waitFor('the level select', (s) => s.screen === 'LevelScene');
  // At rest on the level select: once its page is drawn, no frames are asked for until a touch.
  await sleep(1500);
  const framesBefore = await driver.evaluate('window.animationFrames');
  await sleep(2000);
  const atRest = (await driver.evaluate('window.animationFrames')) - framesBefore;
  report('animation frames in 2 s at rest (level select)', atRest);
  assert.ok(atRest <= 2, `${atRest} animation frames at rest`);
  await driver.tap(await driver.at('node("KAI", 1)'));
  await driver.waitFor('level 1 at rest', (s) => s.score === 0 && !s.boardBusy && s.dialogs.length === 0, 20000);
  assert.equal(await driver.probe('sound()'), 'running');

  const other = await profile.newPage();
  await other.bringToFront();
  await until(driver, 'the page hidden', 'document.visibilityState === "hidden"');
  await until(driver, 'the sound suspended', 'Module.SDL2.audioContext.state === "suspended"');
  const stepsHidden = (await driver.probe('state()')).steps;
  await sleep(1500);
  assert.equal((await driver.probe('state()')).steps, stepsHidden, 'no game steps while hidden');
  assert.equal(await driver.probe('sound()'), 'suspended', 'silent while hidden');
  await other.close();
  await driver.page.bringToFront();
  await until(driver, 'the page shown', 'document.visibilityState === "visible"');
  await until(driver, 'the sound back', 'Module.SDL2.audioContext.state === "running"');
  assert.ok((await link(driver, level1Links[0])) > 0, 'the board plays on');
  await driver.shot('shown-again');
  assert.deepEqual(driver.problems, []);
  await driver.page.close();
}));

test('installable, offline after one visit, and what a first load and a reload download', async () => {
  // Published under a sub-path, on a server of its own that is stopped below: a real loss of the network.
  const host = fs.mkdtempSync(path.join(require('os').tmpdir(), 'pomelix-host-'));
  fs.mkdirSync(path.join(host, 'games'));
  fs.symlinkSync(pageDir, path.join(host, 'games', 'pomelix'));
  const own = await serve(host);
  const ownUrl = `http://127.0.0.1:${own.address().port}/games/pomelix/`;
  // The browser installs nothing from a private profile: the installed case runs in its own one, on an
  // origin that no other test opens.
  const firstLoad = async (scale, context) => {
    const driver = await PageDriver.open(context, { width: 360, height: 740, scale, shotsDir, prefix: `install-${scale}x` });
    own.sent.bytes = 0;
    await bootToMenu(driver, ownUrl);
    await until(driver, 'the release kept for offline', 'window.pomelix.offline === true', 60000);
    return { driver, bytes: own.sent.bytes };
  };
  const lowProfile = await served.browser.createBrowserContext();
  const low = await firstLoad(1, lowProfile);
  report('first load bytes (360x740 at 1)', low.bytes);
  assert.equal(await low.driver.probe('exists("/content/levels-report.png")'), false, 'the level report stays home');
  await lowProfile.close();

  const { driver, bytes } = await firstLoad(3, served.browser);
  report('first load bytes (360x740 at 3)', bytes);
  assert.deepEqual(await driver.probe('contentParts()'), ['common', 'large']);
  assert.ok(await driver.probe('exists("/content/2x/flylizi.png")'), 'the booster flights\' particle in the large set');
  assert.equal(await driver.probe('exists("/content/levels-report.png")'), false, 'the level report stays home');
  assert.ok(bytes <= 6e6, `a first load at 3 pixels a point downloads ${bytes} bytes`);
  const { installabilityErrors } = await driver.cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'the browser would install the page');

  own.sent.bytes = 0;
  await driver.page.reload();
  await driver.waitFor('the menu after a reload', (s) => s.screen === 'MenuScene', 30000);
  report('reload bytes', own.sent.bytes);
  assert.ok(own.sent.bytes < 20000, `a reload downloads ${own.sent.bytes} bytes`);

  own.closeAllConnections();
  await new Promise((done) => own.close(done));
  await driver.page.reload();
  await driver.waitFor('the menu offline', (s) => s.screen === 'MenuScene', 30000);
  await openLevel1(driver);
  assert.ok((await link(driver, level1Links[0])) > 0, 'level 1 plays offline');
  await driver.shot('offline-board');
  await driver.page.close();
  fs.rmSync(host, { recursive: true });
});

test('on an emulated 4G line (9 Mbit/s, 85 ms): the menu of a first visit and of a second one, from the cache', async () => {
  const runs = Number(process.env.POMELIX_WEB_RUNS || 5);
  const line = { offline: false, latency: 85, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };
  const visit = async (context, prefix) => {
    const driver = await PageDriver.open(context, { ...phone, shotsDir, prefix });
    await driver.cdp.send('Network.enable');
    await driver.cdp.send('Network.emulateNetworkConditions', line);
    const { shownMs } = await bootToMenu(driver, served.url);
    return { driver, shownMs };
  };
  const first = [];
  const second = [];
  for (let run = 0; run < runs; ++run) {
    const context = await served.browser.createBrowserContext();
    const one = await visit(context, '4g-first');
    first.push(Math.round(one.shownMs));
    await until(one.driver, 'the release kept', 'window.pomelix.offline === true', 60000);
    await one.driver.page.close();
    const two = await visit(context, '4g-second');
    second.push(Math.round(two.shownMs));
    if (run === 0) await two.driver.shot('menu');
    await context.close();
  }
  const figures = (times) => {
    const sorted = [...times].sort((a, b) => a - b);
    return { min: sorted[0], median: sorted[Math.floor(sorted.length / 2)], runs: times };
  };
  report('4G menu ms, first visit', figures(first));
  report('4G menu ms, second visit', figures(second));
  // The second visit downloads nothing: whatever it takes is the machine's.
  assert.ok(figures(second).median < figures(first).median, 'a second visit is quicker than the first');
});
