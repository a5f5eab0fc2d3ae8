// Saves frame N of an example's page (build-web/examples/NAME/) as a PNG
// the size of its canvas, and fails on any console error or warning.
// Usage: node capture_frame.js NAME N OUT.png
'use strict';
const fs = require('node:fs');
const web = require('../web/harness');

async function main() {
  const [name, frames, out] = process.argv.slice(2);
  await web.withBrowser(async ({server, browser}) => {
    const {page, log} = await web.openDemo(browser, `${server.url}examples/${name}/index.html?frames=${frames}`, []);
    await web.waitState(page, 'stopped');
    const status = await web.status(page);
    if (status.frames !== frames) throw new Error(`stopped after frame ${status.frames}, not ${frames}`);
    const [width, height] = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height];
    });
    fs.writeFileSync(out, await page.screenshot({clip: {x: 0, y: 0, width, height}, type: 'png'}));
    const complaints = log.console.filter(m => m.type === 'error' || m.type === 'warn').map(m => m.text);
    if (log.errors.length || complaints.length) {
      throw new Error(`the page complained: ${[...log.errors, ...complaints].join('; ')}`);
    }
  });
}
main().catch(error => {
  console.error(`capture_frame: ${error.message}`);
  process.exit(1);
});
