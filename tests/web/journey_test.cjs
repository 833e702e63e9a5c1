// The web page as a player meets it on a phone: boot, level select and level 1 by touch, the tutorial's
// links drawn with a finger, pause and resume, the win saved and still there after a reload, the back
// button; a tall high-density phone; and a browser that refuses storage. Screenshots of every step go to
// POMELIX_SHOTS_DIR (else build-web/shots). Run by tools/web/test.sh.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const { PageDriver, servedPage, sleep } = require('./page_driver.cjs');
const { bootToMenu, level1Links, link, openLevel1, report } = require('./level_one.cjs');

const served = servedPage();
const { shotsDir } = served;

test('a 480 x 800 touch phone: menu, level 1 by touch, pause, a win kept over a reload, back', async () => {
  const driver = await PageDriver.open(served.browser, { width: 480, height: 800, scale: 1, shotsDir, prefix: 'phone' });
  const { shownMs } = await bootToMenu(driver, served.url);
  report('load to menu ms (480x800)', Math.round(shownMs));
  assert.deepEqual(await driver.probe('contentParts()'), ['common', 'base'], 'one unit a pixel: the base pictures only');
  await sleep(400);
  await driver.shot('menu');
  assert.equal(await driver.probe('sound()'), 'suspended', 'no sound before the first touch');
  assert.ok(await driver.evaluate('document.querySelectorAll("#ads .ad").length') >= 1, 'the icon ad place is outlined');

  await openLevel1(driver);
  assert.equal(await driver.probe('sound()'), 'running', 'sound starts with the first touch');

  await driver.probe('resetClock()');
  const gained = await link(driver, level1Links[0]);
  const clock = await driver.probe('state()');
  report('frames during the first clear (480x800)', {
    fps: Math.round((clock.frames / clock.spanMs) * 1000 * 10) / 10,
    busyMsPerFrame: Math.round((clock.busyMs / clock.frames) * 100) / 100, longestMs: clock.longestMs,
  });
  assert.ok(gained > 0, 'the tutorial link scores');
  await driver.shot('first-link');

  await driver.tapButton('btPause');
  const paused = await driver.waitFor('the pause dialog', (s) => s.dialogs.includes('PauseLayer'));
  await sleep(800);
  await driver.shot('paused');
  await driver.tapButton('btResume');
  const resumed = await driver.waitFor('play again', (s) => s.dialogs.length === 0);
  assert.equal(resumed.score, paused.score, 'pausing keeps the board');
  await driver.shot('resumed');

  for (const cells of level1Links.slice(1)) await link(driver, cells);
  await driver.waitFor('the win dialog', (s) => s.dialogs.includes('WinLayer'), 30000);
  await sleep(1500);
  await driver.shot('won');
  const calls = await driver.evaluate('window.pomelixHost.calls');
  assert.ok(calls.includes('SetUmengWin(1,1)'), `the host hears of the win: ${calls.join(' ')}`);
  const saved = await driver.probe('settings()');
  const score = /PomelixScore001 (\d+)/.exec(saved);
  assert.ok(score && Number(score[1]) >= 800, `the win's score is saved: ${saved}`);

  await sleep(500); // the browser's copy is written after the save
  await driver.page.reload();
  await driver.waitFor('the menu after the reload', (s) => s.screen === 'MenuScene', 30000);
  assert.equal(await driver.probe('settings()'), saved, 'the saved progress survives the reload');
  await driver.tapButton('btPlay');
  await driver.waitFor('the level select', (s) => s.screen === 'LevelScene');
  await driver.at('node("KAI", 2)'); // level 2 is open
  await sleep(600);
  await driver.shot('levels-after-reload');

  await driver.page.goBack();
  await driver.waitFor('the menu by the back button', (s) => s.screen === 'MenuScene');
  await sleep(400);
  await driver.shot('back-to-menu');
  assert.deepEqual(driver.problems, []);
  await driver.page.close();
});

test('a 1080 x 1920 phone at 2.25 pixels per point: the tutorial link clears by touch', async () => {
  const driver = await PageDriver.open(served.browser,
    { width: 480, height: 853, scale: 2.25, shotsDir, prefix: 'tall' });
  const { shownMs } = await bootToMenu(driver, served.url);
  report('load to menu ms (1080x1920)', Math.round(shownMs));
  assert.deepEqual(await driver.probe('contentParts()'), ['common', 'large'], 'the large pictures only');
  await sleep(400);
  await driver.shot('menu');
  await openLevel1(driver);
  await driver.probe('resetClock()');
  assert.ok((await link(driver, level1Links[0])) > 0);
  const clock = await driver.probe('state()');
  report('frames during the first clear (1080x1920)', {
    fps: Math.round((clock.frames / clock.spanMs) * 1000 * 10) / 10,
    busyMsPerFrame: Math.round((clock.busyMs / clock.frames) * 100) / 100, longestMs: clock.longestMs,
  });
  await driver.shot('first-link');
  assert.deepEqual(driver.problems, []);
  await driver.page.close();
});

test('a slow line, storage refused and no host: loading shows progress, the game plays from memory, saying so once, and draws no ad places', async () => {
  // A first visit: a profile of its own, which no earlier test's service worker serves from its cache.
  const profile = await served.browser.createBrowserContext();
  const driver = await PageDriver.open(profile, {
    width: 480, height: 800, scale: 1, shotsDir, prefix: 'private',
    beforeLoad: () => Object.defineProperty(window, 'indexedDB', { get: () => undefined }),
  });
  // A slow line, so that the loading progress is on screen long enough to be seen.
  await driver.cdp.send('Network.enable');
  await driver.cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 1.5e6, uploadThroughput: 1e5 });
  await driver.page.goto(served.url + '?test&seed=7&host=none', { waitUntil: 'domcontentloaded' });
  const share = () => driver.evaluate('parseFloat(document.getElementById("loading-fill").style.width) || 0');
  const end = Date.now() + 20000;
  while (Date.now() < end && !((await share()) > 10)) await sleep(50);
  assert.ok((await share()) > 10 && (await share()) < 100, 'the loading bar moves while the content comes in');
  await driver.shot('loading');
  await driver.cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await driver.waitFor('the menu', (s) => s.screen === 'MenuScene', 30000);
  assert.equal(await driver.evaluate('typeof window.pomelixHost'), 'undefined');
  assert.equal(await driver.evaluate('document.querySelectorAll("#ads .ad").length'), 0);
  await openLevel1(driver);
  assert.ok((await link(driver, level1Links[0])) > 0);
  const refusals = driver.logLines.filter((line) => line.includes('the browser keeps no data here'));
  assert.equal(refusals.length, 1, driver.logLines.join('\n'));
  assert.deepEqual(driver.problems, []);
  await profile.close();
});
