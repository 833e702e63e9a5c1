// Drives the built page in Debian's headless Chromium: touches through the DevTools protocol, state read
// through the page's probe without a user gesture (puppeteer's own evaluate and screenshot carry one,
// which would hide a page whose sound waits for a real touch), and screenshots of every step.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function launchBrowser() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];
  // Chromium refuses to start as root with its sandbox; users running the tests are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || 'chromium', headless: true, args });
}

class PageDriver {
  constructor(page, cdp, { width, height, scale, shotsDir, prefix }) {
    Object.assign(this, { page, cdp, width, height, scale, shotsDir, prefix, problems: [], logLines: [], step: 0 });
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('console error: ' + message.text());
      this.logLines.push(message.text());
    });
    page.on('pageerror', (error) => this.problems.push('page error: ' + error.message));
    page.on('requestfailed', (request) => this.problems.push('request failed: ' + request.url()));
  }

  // In `where`, the browser or one of its contexts (a browser profile of its own: storage, caches).
  static async open(where, options) {
    const { width, height, scale, beforeLoad } = options;
    const page = await where.newPage();
    await page.emulate({
      viewport: { width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true },
      userAgent: await page.browser().userAgent(),
    });
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    const cdp = await page.target().createCDPSession();
    return new PageDriver(page, cdp, options);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  probe(call) {
    return this.evaluate(`window.pomelixProbe && window.pomelixProbe.${call}`);
  }

  async waitFor(what, test, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
      last = await this.probe('state()').catch(() => undefined);
      if (last && test(last)) return last;
      await sleep(50);
    }
    throw new Error(`${this.prefix}: timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
  }

  async shot(name) {
    // A page behind another tab draws nothing to capture.
    await this.page.bringToFront();
    // In device pixels, as the phone's screen shows them.
    const clip = { x: 0, y: 0, width: this.width, height: this.height, scale: this.scale };
    const { data } = await this.cdp.send('Page.captureScreenshot', { format: 'png', clip });
    const file = path.join(this.shotsDir, `${this.prefix}-${String(++this.step).padStart(2, '0')}-${name}.png`);
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
    return file;
  }

  async touch(type, point) {
    await this.cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }] });
  }

  async tap(point) {
    await this.touch('touchStart', point);
    await sleep(60);
    await this.touch('touchEnd', point);
  }

  // Where on the page a probe call says something is, once it is (buttons pop in); fails with the probe's
  // reason. The probe answers from the canvas's top left, which the safe areas may move.
  async at(call, timeoutMs = 5000) {
    const end = Date.now() + timeoutMs;
    let point = await this.probe(call);
    while ((!point || point.error) && Date.now() < end) {
      await sleep(100);
      point = await this.probe(call);
    }
    if (!point || point.error) throw new Error(`${this.prefix}: ${call}: ${point ? point.error : 'no probe'}`);
    const canvas = await this.evaluate('(({ x, y }) => ({ x, y }))(document.getElementById("canvas").getBoundingClientRect())');
    return { x: point.x + canvas.x, y: point.y + canvas.y };
  }

  async tapButton(name) {
    await this.tap(await this.at(`button(${JSON.stringify(name)})`));
  }

  // One finger down on the first cell, through the others in thirds of each step, up on the last.
  async drag(cells) {
    const points = [];
    for (const [col, row] of cells) points.push(await this.at(`cell(${col}, ${row})`));
    await this.touch('touchStart', points[0]);
    for (let i = 1; i < points.length; ++i) {
      for (const share of [1 / 3, 2 / 3, 1]) {
        await sleep(30);
        await this.touch('touchMove', {
          x: points[i - 1].x + (points[i].x - points[i - 1].x) * share,
          y: points[i - 1].y + (points[i].y - points[i - 1].y) * share,
        });
      }
    }
    await sleep(30);
    await this.touch('touchEnd', points[points.length - 1]);
  }
}

// The built page served and one browser, for the tests of one file: `where.url`, `where.browser`,
// `where.server` once its tests run; screenshots go to `where.shotsDir`.
function servedPage() {
  const { after, before } = require('node:test');
  const { serve } = require('../../tools/web/serve.cjs');
  const pageDir = process.env.POMELIX_WEB_DIR || path.join(__dirname, '../../build-web');
  const where = { pageDir, shotsDir: process.env.POMELIX_SHOTS_DIR || path.join(pageDir, 'shots') };
  before(async () => {
    fs.mkdirSync(where.shotsDir, { recursive: true });
    where.server = await serve(pageDir);
    where.url = `http://127.0.0.1:${where.server.address().port}/`;
    where.browser = await launchBrowser();
  });
  after(async () => {
    if (where.browser) await where.browser.close();
    if (where.server) where.server.close();
  });
  return where;
}

module.exports = { launchBrowser, PageDriver, servedPage, sleep };
