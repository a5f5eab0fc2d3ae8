// The examples' and the demo's pages built two ways (the subset; emscripten's
// legacy GL emulation) in one headless Chromium: frame N of each saved as a
// PNG, then rounds in which every page runs SECONDS in turn, giving its
// frames per second. Prints one line per page and round:
//   pictures: SITE PROGRAM ok|failed: REASON
//   ROUND SITE PROGRAM fps=N | failed: REASON
// Usage: node pages.js SUBSET_SITE LEGACY_SITE OUT_DIR N SECONDS ROUNDS PROGRAM...
// (PROGRAM is an example's name or zelvar-demo, the demo's page.)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const web = require('../../tests/web/harness');

function pageOf(program) {
  return program === 'zelvar-demo' ? 'index.html' : `examples/${program}/index.html`;
}

// Opens PROGRAM's page (the demo's questions answered No) and waits for it to
// start drawing; a page that never does is closed and its complaint thrown.
async function open(browser, url, program) {
  const opened = await web.openDemo(browser, url, program === 'zelvar-demo' ? ['no', 'no'] : []);
  try {
    await opened.page.waitForFunction(() => Number(document.body.dataset.frames) >= 3 ||
                                            ['stopped', 'failed'].includes(document.body.dataset.state),
                                      {timeout: 20000});
  } catch (error) {
    await opened.page.close();
    throw new Error(complaint(opened.log, {}) || `never drew 3 frames (${error.message.split('\n')[0]})`);
  }
  return opened;
}

// What stopped the page: an uncaught error or a failed state.
function complaint(log, status) {
  if (log.errors.length) return log.errors[0].replace(/\s+/g, ' ').slice(0, 160);
  return status.state === 'failed' ? `the page failed (${status.state})` : '';
}

// What the page said on the console while it drew on (its first error, the
// emulation's greeting and WebGL's own warnings aside), for the table's notes.
function remark(log) {
  const said = log.console.filter(m => m.type === 'error' && !/WARNING: using emscripten GL|^WebGL:/.test(m.text));
  return said.length ? ` (said: ${said[0].text.replace(/\s+/g, ' ').slice(0, 120)})` : '';
}

async function picture(browser, server, program, frames, file) {
  let opened;
  try {
    opened = await open(browser, `${server.url}${pageOf(program)}?frames=${frames}`, program);
  } catch (error) {
    return `failed: ${error.message}`;
  }
  const {page, log} = opened;
  try {
    await web.waitState(page, 'stopped');
    const status = await web.status(page);
    const why = complaint(log, status);
    if (why || Number(status.frames) < Math.min(frames, 3)) return `failed: ${why || `${status.frames || 0} frames`}`;
    const [width, height] = await page.evaluate(() => [document.getElementById('canvas').width,
                                                       document.getElementById('canvas').height]);
    fs.writeFileSync(file, await page.screenshot({clip: {x: 0, y: 0, width, height}, type: 'png'}));
    return 'ok' + remark(log);
  } catch (error) {
    return `failed: ${complaint(log, {}) || error.message.split('\n')[0]}`;
  } finally {
    await page.close();
  }
}

async function frameRate(browser, server, program, seconds) {
  let opened;
  try {
    opened = await open(browser, `${server.url}${pageOf(program)}`, program);
  } catch (error) {
    return `failed: ${error.message}`;
  }
  const {page, log} = opened;
  try {
    const before = Number((await web.status(page)).frames || 0);
    await new Promise(resolve => setTimeout(resolve, seconds * 1000));
    const status = await web.status(page);
    const why = complaint(log, status);
    if (why) return `failed: ${why}`;
    return `fps=${((Number(status.frames || 0) - before) / seconds).toFixed(1)}`;
  } catch (error) {
    return `failed: ${complaint(log, {}) || error.message.split('\n')[0]}`;
  } finally {
    await page.close();
  }
}

async function main() {
  const [subsetSite, legacySite, out, frames, seconds, rounds, ...programs] = process.argv.slice(2);
  const sites = {subset: path.resolve(subsetSite), legacy: path.resolve(legacySite)};
  const servers = {};
  for (const [name, dir] of Object.entries(sites)) servers[name] = await web.serve(dir);
  const browser = await web.launch();
  const built = (site, program) =>
    fs.existsSync(path.join(sites[site], program === 'zelvar-demo' ? 'zelvar-demo.js' : `examples/${program}/${program}.js`));
  try {
    for (const program of programs)
      for (const site of Object.keys(sites))
        if (built(site, program))
          console.log(`pictures: ${site} ${program} ${await picture(browser, servers[site], program, Number(frames),
                                                                    path.join(out, `${program}-${site}.png`))}`);
    for (let round = 1; round <= Number(rounds); ++round)
      for (const program of programs)
        for (const site of Object.keys(sites))
          if (built(site, program))
            console.log(`${round} ${site} ${program} ${await frameRate(browser, servers[site], program, Number(seconds))}`);
  } finally {
    await browser.close();
    for (const server of Object.values(servers)) await server.close();
  }
}
main().catch(error => {
  console.error(`pages: ${error.message}`);
  process.exit(1);
});
