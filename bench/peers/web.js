// The peers benchmark in headless Chromium: first the third frame of every
// workload through each layer, saved as OUT_DIR/WORKLOAD-web-LAYER.ppm (round
// 0); then each round opens every workload through the subset and through
// emscripten's legacy GL emulation in turn, one fresh page each, and prints
// one line per page:
//   ROUND WORKLOAD LAYER fps=N [errors=...]   or   ROUND WORKLOAD LAYER failed: REASON
// Usage: node web.js SITE_DIR OUT_DIR SECONDS ROUNDS WORKLOAD...
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const web = require('../../tests/web/harness');

const LAYERS = ['subset', 'legacy'];

async function runPage(browser, url, timeout) {
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state !== 'loading', {timeout});
    return await page.evaluate(() => ({state: document.body.dataset.state, output: document.body.dataset.output || '',
                                       picture: document.body.dataset.picture || ''}));
  } catch (error) {
    return {state: 'failed', output: `error: ${error.message}`};
  } finally {
    await page.close();
  }
}

async function main() {
  const [site, out, seconds, rounds, ...workloads] = process.argv.slice(2);
  const server = await web.serve(path.resolve(site));
  const browser = await web.launch();
  try {
    for (let round = 0; round <= Number(rounds); ++round) {
      for (const workload of workloads) {
        for (const layer of LAYERS) {
          // Round 0: one frame's picture, no timing.
          const url = `${server.url}index.html?layer=${layer}&workload=${workload}&seconds=` +
                      (round === 0 ? '0&picture=1' : seconds);
          const {state, output, picture} = await runPage(browser, url, 60000 + 1000 * Number(seconds));
          if (picture) fs.writeFileSync(path.join(out, `${workload}-web-${layer}.ppm`), Buffer.from(picture, 'base64'));
          const figures = output.split('\n').filter(line => /^(fps|errors)=/.test(line)).join(' ');
          // The program's own complaint first; the emulation's greeting is no reason.
          const lines = output.split('\n');
          const reason = lines.find(line => /missing function|unsupported/.test(line)) ||
                         lines.find(line => /^(error|abort|exit)/.test(line)) ||
                         lines.find(line => /^stderr/.test(line) && !/WARNING: using emscripten GL/.test(line)) ||
                         'no figure';
          console.log(`${round} ${workload} ${layer} ` +
                      (state === 'done' && figures ? figures : `failed: ${reason.replace(/\s+/g, ' ').slice(0, 160)}`));
        }
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
}
main().catch(error => {
  console.error(`peers web: ${error.message}`);
  process.exit(1);
});
