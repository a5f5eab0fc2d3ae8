// The demo's page in headless Chromium at 800 x 600: buffer swaps per second
// against the browser's requestAnimationFrame rate over the same seconds.
// A ratio of 1 means the demo draws every frame the browser paints.
// Usage: node bench/web_frame_rate.js SECONDS ROUNDS   (build-web/ built)
'use strict';
const web = require('../tests/web/harness');

// Counts animation frames and the page's swaps over SECONDS, in the page.
function measure(page, seconds) {
  return page.evaluate(seconds => new Promise(resolve => {
    const frames = () => Number(document.body.dataset.frames || 0);
    let callbacks = 0, start = 0, firstFrame = 0;
    requestAnimationFrame(function tick(now) {
      if (callbacks === 0) {
        start = now;
        firstFrame = frames();
      }
      ++callbacks;
      if (now - start < seconds * 1000) {
        requestAnimationFrame(tick);
        return;
      }
      const elapsed = (now - start) / 1000;
      resolve({rafs: (callbacks - 1) / elapsed, swaps: (frames() - firstFrame) / elapsed});
    });
  }), seconds);
}

async function main() {
  const seconds = Number(process.argv[2] || 3), rounds = Number(process.argv[3] || 5);
  await web.withBrowser(async ({server, browser}) => {
    // The browser's own pace on an empty page, for comparison.
    const empty = await browser.newPage();
    await empty.setViewport({width: 1024, height: 768});
    const idle = await measure(empty, seconds);
    await empty.close();

    const {page} = await web.openDemo(browser, server.url, ['no', 'no']);
    await web.waitFrames(page, 30);  // past start-up and the first compilations
    const results = [];
    for (let round = 0; round < rounds; ++round) results.push(await measure(page, seconds));
    const median = values => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const ratios = results.map(r => r.swaps / r.rafs);
    const swaps = median(results.map(r => r.swaps)), rafs = median(results.map(r => r.rafs));
    console.log(`browser, 800 x 600: ${swaps.toFixed(1)} swaps/s, ${rafs.toFixed(1)} animation frames/s, ` +
                `swaps / animation frames ${median(ratios).toFixed(3)} ` +
                `(median of ${rounds} rounds of ${seconds} s); ` +
                `an empty page gets ${idle.rafs.toFixed(1)} animation frames/s`);
  });
}
main().catch(error => {
  console.error(`web_frame_rate: ${error.message}`);
  process.exit(1);
});
