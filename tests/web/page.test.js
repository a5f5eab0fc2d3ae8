// The demo's page in Debian's headless Chromium: the questions, the canvas
// size, an opaque picture that turns, Escape, and images that cannot load.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const web = require('./harness');

const QUESTIONS = [
  'Video!\n\nSettare lo schermo intero?  ',
  'Memoria!\n\nScegli: SI per usare la meoria di sistema, NO per usare la meoria video',
];

// Black sky along the top, the red sphere near the middle, the lit floor in
// front: the same regions the desktop's end-to-end tests look at, for an
// 800 x 600 picture whose top-left corner is (x, y).
function assertScene(picture, x = 0, y = 0) {
  assert.deepEqual(web.regionMean(picture, x, y, 800, 40), [0, 0, 0], 'black sky along the top');
  const [r, g, b] = web.regionMean(picture, x + 380, y + 335, 40, 20);
  assert.ok(r > 90 && r > 2 * g && r > 2 * b, `red sphere near the middle, got ${[r, g, b]}`);
  const floor = web.regionMean(picture, x + 100, y + 545, 100, 30);
  assert.ok(floor[0] + floor[1] + floor[2] > 120 && floor[0] > floor[2], `lit floor in front, got ${floor}`);
}

// Errors and warnings on the console; WebGL reports misuse as warnings.
function consoleErrors(log) {
  return log.console.filter(message => message.type === 'error' || message.type === 'warn')
      .map(message => message.text);
}

describe('the demo page in Chromium', () => {
  const shared = web.shareBrowser(before, after);

  test('No, then Yes: an opaque 800 x 600 canvas on the white page; it turns; Escape ends with 0', async () => {
    const {page, log} = await web.openDemo(shared.browser, shared.server.url, ['no', 'yes']);
    await web.waitFrames(page, 3);
    assert.deepEqual(log.dialogs, QUESTIONS);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    assert.deepEqual(size, [800, 600, 800, 600]);
    const alpha = await page.evaluate(() =>
        document.getElementById('canvas').getContext('webgl').getContextAttributes().alpha);
    assert.equal(alpha, false, 'a drawing buffer without alpha: opaque on any page');

    const first = await web.screenshot(page);
    assertScene(first);
    assert.deepEqual(web.regionMean(first, 824, 0, 200, 768), [255, 255, 255], 'white page beside the canvas');
    assert.deepEqual(web.regionMean(first, 0, 624, 1024, 144), [255, 255, 255], 'white page below the canvas');

    // 2.5 degrees a frame: a few frames later the picture has changed.
    const frames = Number((await web.status(page)).frames);
    await web.waitFrames(page, frames + 5);
    const second = await web.screenshot(page);
    let changed = 0;
    for (let i = 0; i < first.data.length; i += 3) {
      if (first.data[i] !== second.data[i] || first.data[i + 1] !== second.data[i + 1] ||
          first.data[i + 2] !== second.data[i + 2]) {
        ++changed;
      }
    }
    assert.ok(changed > 1000, `the picture turns: only ${changed} pixels changed`);

    await page.keyboard.press('Escape');
    await web.waitState(page, 'exited', 10000);
    const ended = await web.status(page);
    assert.equal(ended.exitStatus, '0');
    await new Promise(resolve => setTimeout(resolve, 300));
    assert.equal((await web.status(page)).frames, ended.frames, 'no frame after Escape');

    assert.deepEqual(log.errors, [], 'no uncaught error');
    assert.deepEqual(consoleErrors(log), [], 'no console error or warning');
    await page.close();
  });

  test('Yes: the canvas covers the viewport, its drawing buffer in device pixels', async () => {
    const viewport = {width: 640, height: 400, deviceScaleFactor: 2};
    const {page, log} = await web.openDemo(shared.browser, shared.server.url, ['yes', 'no'], viewport);
    await web.waitFrames(page, 3);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const page = document.scrollingElement;
      return [canvas.width, canvas.height, box.left, box.top, box.width, box.height,
              page.scrollWidth, page.scrollHeight];
    });
    assert.deepEqual(size, [1280, 800, 0, 0, 640, 400, 640, 400], 'nothing to scroll');
    const picture = await web.screenshot(page);  // 1280 x 800 device pixels
    assert.deepEqual(web.regionMean(picture, 0, 0, picture.width, 40), [0, 0, 0], 'black sky along the top');
    assert.deepEqual(log.errors, []);
    assert.deepEqual(consoleErrors(log), []);
    await page.close();
  });

  const floor = () => fs.readFileSync(path.join(__dirname, '../../demo/assets/Floor04.bmp'));
  const badImages = [
    {name: 'missing', reason: 'file not found', bytes: () => null},
    {name: 'not a BMP', reason: 'not a BMP file', bytes: () => Buffer.alloc(1000, 'x')},
    {
      name: 'truncated',
      reason: 'truncated',
      bytes: () => floor().subarray(0, 100000),  // the header promises more
    },
  ];
  for (const image of badImages) {
    test(`a ${image.name} floor image: one line on the console, the rest of the scene still drawn`, async () => {
      const broken = await web.serve(shared.site, web.replaceImage(shared.site, 'Floor04.bmp', image.bytes()));
      try {
        const {page, log} = await web.openDemo(shared.browser, broken.url, ['no', 'yes']);
        await web.waitFrames(page, 3);
        assert.deepEqual(consoleErrors(log), [`zelvar: cannot load texture "Floor04.bmp": ${image.reason}`]);
        const picture = await web.screenshot(page);
        assert.deepEqual(web.regionMean(picture, 0, 0, 800, 40), [0, 0, 0], 'black sky along the top');
        const [r, g, b] = web.regionMean(picture, 380, 335, 40, 20);
        assert.ok(r > 90 && r > 2 * g && r > 2 * b, `red sphere near the middle, got ${[r, g, b]}`);
        assert.deepEqual(log.errors, []);
        await page.close();
      } finally {
        await broken.close();
      }
    });
  }
});
