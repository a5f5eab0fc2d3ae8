// The examples' gallery page in Debian's headless Chromium: it loads without
// a console error, shows every example's picture, and every link and
// picture on it, and on the examples' pages it links to, resolves.
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const web = require('../web/harness');

// Every example the build knows, in gallery order (from CMake).
const EXAMPLES = (process.env.ZELVAR_EXAMPLES || '').split(',').filter(Boolean);

const shared = web.shareBrowser(before, after);

// Opens URL and returns what it links to (a, img and script addresses, made
// absolute) and what it complained about.
async function visit(url) {
  const {page, log} = await web.openDemo(shared.browser, url, []);
  await page.waitForNetworkIdle({idleTime: 300});
  const found = await page.evaluate(() => ({
    links: [...document.querySelectorAll('a[href]')].map(a => a.href),
    pictures: [...document.querySelectorAll('img')].map(img => ({src: img.src, width: img.naturalWidth})),
    scripts: [...document.querySelectorAll('script[src]')].map(s => s.src),
    headings: [...document.querySelectorAll('h2')].map(h => h.textContent),
  }));
  const complaints = [...log.errors,
                      ...log.console.filter(m => m.type === 'error' || m.type === 'warn').map(m => m.text)];
  await page.close();
  return {...found, complaints};
}

async function resolves(address) {
  const response = await fetch(address.split('#')[0]);
  await response.arrayBuffer();
  return response.status;
}

test('the gallery: every example, its picture shown, no console error; every link resolves', async () => {
  assert.ok(EXAMPLES.length > 0, 'ZELVAR_EXAMPLES names the examples');
  const gallery = await visit(`${shared.server.url}examples/index.html`);
  assert.deepEqual(gallery.complaints, []);
  assert.deepEqual(gallery.headings, EXAMPLES, 'one entry per example, in order');
  for (const picture of gallery.pictures) assert.ok(picture.width > 0, `${picture.src} shows`);
  // Every example runs in the browser: its entry links its live page.
  for (const name of EXAMPLES) {
    assert.ok(gallery.links.includes(`${shared.server.url}examples/${name}/index.html`),
              `${name} has a live page`);
  }

  // The gallery's links, pictures and scripts, then those of the examples'
  // pages it links to (live pages stop after their first frame).
  const seen = new Set();
  const broken = [];
  async function check(addresses, on) {
    for (const address of addresses) {
      if (seen.has(address)) continue;
      seen.add(address);
      const status = await resolves(address);
      if (status !== 200) broken.push(`${address} (on ${on}): ${status}`);
    }
  }
  const everything = found => [...found.links, ...found.pictures.map(p => p.src), ...found.scripts];
  await check(everything(gallery), 'the gallery');
  for (const address of gallery.links.filter(a => a.includes('/examples/') && a.endsWith('.html'))) {
    const live = address.endsWith('/index.html');
    const found = await visit(live ? `${address}?frames=1` : address);
    assert.deepEqual(found.complaints, [], `${address} loads without complaint`);
    await check(everything(found), address);
  }
  assert.deepEqual(broken, [], 'every link resolves');
});
