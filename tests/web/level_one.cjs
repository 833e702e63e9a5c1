// Level 1 as the page tests play it: booting to the menu, opening the level by touch, its winning links on
// boards seeded from 7, and the figures the tests print.
'use strict';
const { sleep } = require('./page_driver.cjs');

// Level 1's links in the scenario runner's full journey, on boards seeded from 7 as there: the two of the
// tutorial, then an 11-link and a 15-link that pass its target.
const level1Links = [
  [[3, 5], [4, 5], [5, 5]],
  [[2, 3], [2, 2], [3, 3], [4, 2], [5, 3], [6, 2], [6, 3]],
  [[2, 3], [3, 3], [3, 4], [4, 3], [5, 2], [5, 3], [6, 3], [6, 4], [6, 5], [5, 6], [6, 6]],
  [[2, 2], [2, 3], [2, 4], [3, 5], [3, 4], [4, 3], [3, 2], [4, 2], [5, 2], [5, 3], [6, 3], [6, 4], [5, 4], [4, 5],
    [5, 6]],
];

function report(name, value) {
  console.log(`figure ${name}: ${JSON.stringify(value)}`);
}

async function bootToMenu(driver, url, query = '?test&seed=7') {
  await driver.page.goto(url + query);
  const menu = await driver.waitFor('the menu', (s) => s.screen === 'MenuScene', 30000);
  // Navigation start to the first frame that shows the menu, on the page's own clock.
  const shownMs = await driver.evaluate('performance.now()');
  return { menu, shownMs };
}

async function openLevel1(driver) {
  await driver.tapButton('btPlay');
  await driver.waitFor('the level select', (s) => s.screen === 'LevelScene');
  await sleep(600);
  await driver.shot('levels');
  await driver.tap(await driver.at('node("KAI", 1)'));
  await driver.waitFor('level 1 at rest', (s) => s.score === 0 && !s.boardBusy && s.dialogs.length === 0, 20000);
  await sleep(500);
  await driver.shot('level1');
}

// Draws one link and waits for the board to come to rest; returns the score gained.
async function link(driver, cells) {
  const before = (await driver.probe('state()')).score;
  await driver.drag(cells);
  await driver.waitFor('the link to clear', (s) => s.score > before, 20000);
  // At rest for half a second: a cleared link's falls and new pieces come in waves.
  let rest = 0;
  const after = await driver.waitFor('the board to come to rest', (s) => (rest = s.boardBusy ? 0 : rest + 1) >= 10, 30000);
  return after.score - before;
}

// Plays level 1 from the menu to its win dialog.
async function winLevel1(driver) {
  await openLevel1(driver);
  for (const cells of level1Links) await link(driver, cells);
  await driver.waitFor('the win dialog', (s) => s.dialogs.includes('WinLayer'), 30000);
}

module.exports = { bootToMenu, level1Links, link, openLevel1, report, winLevel1 };
