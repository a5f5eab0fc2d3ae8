// The demo's page as a visitor meets it, in Debian's headless Chromium:
// starts that fail say why at once, keys and scrolling go back to the page,
// the page says what is happening, touch screens can stop the demo, and the
// canvas is sized in the page's own units and follows the viewport.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const web = require('./harness');

// Text of the line under the picture.
const line = page => page.$eval('#line', element => element.innerText.trim());

// Sizes of the canvas: its drawing buffer, its box on the page, the view
// the program last set (WIDTH x HEIGHT) and how far the page can scroll.
function canvasSizes(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const view = canvas.getContext('webgl');
    return {
      buffer: [canvas.width, canvas.height],
      box: [box.left, box.top, box.width, box.height],
      view: [...view.getParameter(view.VIEWPORT)],
      page: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
    };
  });
}

describe('the demo page as a visitor meets it', () => {
  const shared = web.shareBrowser(before, after);

  // Each way the page can fail to start, and the line that must say so.
  const cut = bytes => bytes.subarray(0, Math.floor(bytes.length / 2));
  const failedStarts = [
    {
      name: 'opened from disk',
      url: () => `file://${path.join(shared.site, 'index.html')}`,
      says: /^zelvar: cannot start from a file \(file:\/\/\): serve this folder with \.\/run --web or any static web server$/,
    },
    {name: 'zelvar-demo.js missing', rewrite: {'zelvar-demo.js': () => null}, says: /^zelvar: cannot load zelvar-demo\.js: HTTP 404/},
    {name: 'zelvar-demo.wasm missing', rewrite: {'zelvar-demo.wasm': () => null}, says: /^zelvar: cannot load zelvar-demo\.wasm: HTTP 404/},
    {name: 'zelvar-demo.data missing', rewrite: {'zelvar-demo.data': () => null}, says: /^zelvar: cannot load zelvar-demo\.data: HTTP 404/},
    {
      name: 'zelvar-demo.wasm cut short',
      rewrite: {'zelvar-demo.wasm': cut},
      says: /^zelvar: cannot load zelvar-demo\.wasm: not a WebAssembly module \(cut short or damaged\); rebuild/,
    },
    {
      name: 'zelvar-demo.data cut short',
      rewrite: {'zelvar-demo.data': cut},
      says: /^zelvar: cannot load zelvar-demo\.data: \d+ bytes instead of \d+; rebuild/,
    },
    {
      name: 'a browser without WebGL',
      noWebgl: true,
      says: /^zelvar: cannot open the OpenGL window: this browser gives the page no WebGL/,
    },
  ];
  for (const start of failedStarts) {
    test(`${start.name}: one line on the page and data-state failed within seconds`, async () => {
      const broken = start.rewrite ? await web.serve(shared.site, start.rewrite) : shared.server;
      try {
        const page = await shared.browser.newPage();
        const asked = [];
        page.on('dialog', dialog => { asked.push(dialog.message()); return dialog.accept(); });
        if (start.noWebgl) {
          await page.evaluateOnNewDocument(() => {
            const getContext = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function(type, ...rest) {
              return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
            };
          });
        }
        await page.goto(start.url ? start.url() : broken.url);
        await web.waitState(page, 'failed', 10000);
        const text = await line(page);
        assert.match(text, start.says);
        assert.equal(text.split('\n').length, 1, 'one line');
        const shown = await page.$eval('#line', element => element.getBoundingClientRect().height > 0);
        assert.ok(shown, 'the line is visible');
        assert.equal(asked.length, start.noWebgl ? 2 : 0, 'questions only when the program starts');
        await page.close();
      } finally {
        if (broken !== shared.server) await broken.close();
      }
    });
  }

  test('while a file is still on its way the page says it is loading, then the demo starts', async () => {
    let release;
    const held = new Promise(resolve => { release = resolve; });
    const slow = await web.serve(shared.site, {'zelvar-demo.data': async bytes => (await held, bytes)});
    try {
      const {page} = await web.openDemo(shared.browser, slow.url, ['no', 'yes']);
      await page.waitForFunction(() => /KB/.test(document.getElementById('line').innerText), {timeout: 10000});
      assert.match(await line(page), /^Loading the demo… (\d+% \()?\d+ (of \d+ )?KB\)?$/);
      assert.equal((await web.status(page)).state, 'loading');
      release();
      await web.waitFrames(page, 1);
      await page.close();
    } finally {
      release();
      await slow.close();
    }
  });

  test('keys and the wheel: the program gets what it reads, the page gets the rest, and all of it after Escape', async () => {
    // No in a 640 x 480 window: an 800 x 600 canvas, larger than the window.
    const {page} = await web.openDemo(shared.browser, shared.server.url, ['no', 'yes'], {width: 640, height: 480});
    await web.waitFrames(page, 3);
    await page.evaluate(() => addEventListener('keydown', event => {
      window.lastKeydown = {key: event.key, cancelled: event.defaultPrevented};
    }));
    const keydown = async (key, modifier) => {
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      if (modifier) await page.keyboard.up(modifier);
      return page.evaluate(() => window.lastKeydown);
    };
    const scrolls = async move => {
      await page.evaluate(() => scrollTo(0, 0));
      await move();
      await page.waitForFunction(() => scrollY > 0, {timeout: 5000});
    };
    const wheel = async () => {
      await page.mouse.move(320, 240);
      await page.mouse.wheel({deltaY: 200});
    };

    // While it runs, a key the program reads is its own; shortcuts, Tab and
    // the page's scrolling keys are not.
    const running = [
      {key: 'a', cancelled: true},
      {key: 'Space', cancelled: true},
      {key: 'Tab', cancelled: false},
      {key: 'KeyF', modifier: 'Control', cancelled: false},
      {key: 'PageDown', cancelled: false},
    ];
    for (const {key, modifier, cancelled} of running) {
      assert.equal((await keydown(key, modifier)).cancelled, cancelled, `${modifier || ''} ${key} while running`);
    }
    await scrolls(wheel);
    assert.equal((await web.status(page)).state, 'running');

    await page.keyboard.press('Escape');
    await web.waitState(page, 'exited', 10000);
    for (const key of ['a', 'Space', 'Tab', 'Escape', 'PageDown']) {
      assert.equal((await keydown(key)).cancelled, false, `${key} after Escape`);
    }
    await scrolls(wheel);
    await scrolls(() => page.keyboard.press('PageDown'));
    await page.close();
  });

  test('the page says how to stop, what the picture is, and that the demo has stopped', async () => {
    const {page} = await web.openDemo(shared.browser, shared.server.url, ['no', 'yes']);
    await web.waitFrames(page, 3);
    assert.match(await line(page), /^Press Escape to stop the demo\.$/);
    const [lineTop, stopShown] = await page.evaluate(() => [
      document.getElementById('line').getBoundingClientRect().top,
      document.getElementById('stop').getBoundingClientRect().width > 0,
    ]);
    assert.ok(lineTop >= 600, `the line is below the picture, not on it (top ${lineTop})`);
    assert.equal(stopShown, false, 'no stop button without a touch screen');

    const tree = await page.accessibility.snapshot();
    const named = [];
    const walk = node => { if (/^(img|image)$/.test(node.role)) named.push(node.name); (node.children || []).forEach(walk); };
    walk(tree);
    assert.equal(named.length, 1, 'one picture on the page');
    assert.match(named[0], /pillars.*sphere.*turning/);

    await page.keyboard.press('Escape');
    await web.waitState(page, 'exited', 10000);
    assert.match(await line(page), /^The demo has stopped \(exit status 0\)\./);
    await page.close();
  });

  test('without JavaScript the page says it needs it, and nothing else', async () => {
    const page = await shared.browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(shared.server.url);
    assert.match(await page.evaluate(() => document.body.innerText.trim()),
                 /^The Zelvar demo draws with JavaScript and WebGL: switch JavaScript on/);
    await page.close();
  });

  test('a touch on the stop button ends the program with status 0', async () => {
    const viewport = {width: 900, height: 700, hasTouch: true, isMobile: true};
    const {page, log} = await web.openDemo(shared.browser, shared.server.url, ['no', 'yes'], viewport);
    await web.waitFrames(page, 3);
    const stop = await page.$('#stop');
    assert.ok(await stop.isVisible(), 'the stop button is shown on a touch screen');
    await stop.tap();
    await web.waitState(page, 'exited', 10000);
    assert.equal((await web.status(page)).exitStatus, '0');
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // Sizes in the page's own units: the drawing buffer in device pixels, the
  // program's view (WIDTH x HEIGHT) the buffer's size; the full-screen
  // canvas follows a viewport that changes, the 800 x 600 one keeps its size.
  const sizes = [
    {
      name: 'No at device scale 2: 800 x 600 on the page, 1600 x 1200 pixels',
      answers: ['no', 'no'],
      viewport: {width: 1024, height: 768, deviceScaleFactor: 2},
      buffer: [1600, 1200], box: [0, 0, 800, 600],
    },
    {
      name: 'Yes, then the viewport turns from 1000 x 700 to 600 x 900 at scale 2: the canvas follows',
      answers: ['yes', 'no'],
      viewport: {width: 1000, height: 700, deviceScaleFactor: 2},
      resized: {width: 600, height: 900, deviceScaleFactor: 2},
      buffer: [1200, 1800], box: [0, 0, 600, 900], page: [600, 900],
    },
    {
      name: 'No, then the viewport changes: the canvas keeps its size',
      answers: ['no', 'yes'],
      viewport: {width: 1000, height: 700, deviceScaleFactor: 2},
      resized: {width: 600, height: 900, deviceScaleFactor: 2},
      buffer: [1600, 1200], box: [0, 0, 800, 600],
    },
  ];
  for (const size of sizes) {
    test(size.name, async () => {
      const {page, log} = await web.openDemo(shared.browser, shared.server.url, size.answers, size.viewport);
      await web.waitFrames(page, 3);
      if (size.resized) {
        await page.setViewport(size.resized);
        const frames = Number((await web.status(page)).frames);
        await web.waitFrames(page, frames + 3);
      }
      const measured = await canvasSizes(page);
      assert.deepEqual(measured.buffer, size.buffer, 'drawing buffer');
      assert.deepEqual(measured.box, size.box, 'box on the page');
      assert.deepEqual(measured.view, [0, 0, ...size.buffer], 'the program draws into the whole buffer');
      if (size.page) assert.deepEqual(measured.page, size.page, 'nothing to scroll');

      // The picture fills the canvas: black sky along the whole top, the
      // red sphere in the middle of its width.
      const picture = await web.screenshot(page, {x: 0, y: 0, width: size.box[2], height: size.box[3]});
      assert.deepEqual(web.regionMean(picture, 0, 0, picture.width, 20), [0, 0, 0], 'black sky along the top');
      const [r, g, b] = web.regionMean(picture, picture.width / 2 - 20, Math.round(picture.height * 0.56), 40, 20);
      assert.ok(r > 90 && r > 2 * g && r > 2 * b, `red sphere in the middle, got ${[r, g, b]}`);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }
});
