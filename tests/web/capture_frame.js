// Saves frame N of the page (answers No, No: 800 x 600) as a PNG, with
// FLOOR (a BMP file) packaged as Floor04.bmp when given.
// Usage: node capture_frame.js N OUT.png [FLOOR]
'use strict';
const fs = require('node:fs');
const web = require('./harness');

async function main() {
  const [frames, out, floor] = process.argv.slice(2);
  const rewrite = floor ? web.replaceImage(web.siteDir(), 'Floor04.bmp', fs.readFileSync(floor)) : {};
  await web.withBrowser(async ({server, browser}) => {
    const {page, log} = await web.openDemo(browser, `${server.url}?frames=${frames}`, ['no', 'no']);
    await web.waitState(page, 'stopped');
    const status = await web.status(page);
    if (status.frames !== frames) throw new Error(`stopped after frame ${status.frames}, not ${frames}`);
    fs.writeFileSync(out, await page.screenshot({clip: {x: 0, y: 0, width: 800, height: 600}, type: 'png'}));
    if (log.errors.length) throw new Error(`uncaught errors: ${log.errors.join('; ')}`);
  }, rewrite);
}
main().catch(error => {
  console.error(`capture_frame: ${error.message}`);
  process.exit(1);
});
