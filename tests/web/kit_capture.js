// Saves frame N of a page built from the web kit as a PNG the size of its
// canvas, and fails when the page fails or the console has an error.
// Usage: node kit_capture.js DIR PAGE.html N OUT.png
'use strict';
const fs = require('node:fs');
const web = require('./harness');

async function main() {
  const [dir, page, frames, out] = process.argv.slice(2);
  const server = await web.serve(require('node:path').resolve(dir));
  const browser = await web.launch();
  try {
    const tab = await browser.newPage();
    await tab.setViewport({width: 1024, height: 768});
    const errors = [];
    tab.on('pageerror', error => errors.push(error.message));
    tab.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
    await tab.goto(`${server.url}${page}?frames=${frames}`);
    await tab.waitForFunction(() => ['stopped', 'failed', 'exited'].includes(document.body.dataset.state),
                              {timeout: 120000});
    const status = await tab.evaluate(() => ({...document.body.dataset,
                                              line: document.getElementById('message').textContent}));
    if (status.state !== 'stopped') throw new Error(`the page ${status.state}: ${status.line}`);
    if (status.frames !== frames) throw new Error(`stopped after frame ${status.frames}, not ${frames}`);
    const [width, height] = await tab.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height];
    });
    fs.writeFileSync(out, await tab.screenshot({clip: {x: 0, y: 0, width, height}, type: 'png'}));
    if (errors.length) throw new Error(`the page complained: ${errors.join('; ')}`);
  } finally {
    await browser.close();
    await server.close();
  }
}
main().catch(error => {
  console.error(`kit_capture: ${error.message}`);
  process.exit(1);
});
