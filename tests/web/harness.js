// Serves the built page on 127.0.0.1 and drives it in Debian's Chromium,
// answering the two questions as a person would. Shared by the page tests,
// the picture comparison and the browser benchmark.
'use strict';
const childProcess = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// The built page's folder (build-web/ by default). A missing build is a
// failure, never a silent skip.
function siteDir() {
  const dir = path.resolve(process.env.ZELVAR_WEB_DIR || path.join(__dirname, '../../build-web'));
  for (const file of ['index.html', 'zelvar-demo.js', 'zelvar-demo.wasm', 'zelvar-demo.data']) {
    if (!fs.existsSync(path.join(dir, file))) {
      throw new Error(`${path.join(dir, file)} is missing: run scripts/build-web first`);
    }
  }
  return dir;
}

// Serves DIR on 127.0.0.1 at a free port. REWRITE maps a file name to a
// function that changes its bytes on the way out (to break an image), or
// returns null to answer 404 as if the file were missing; it may return a
// promise of either, to hold the answer back.
function serve(dir, rewrite = {}) {
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') ||
                 'index.html';
    const file = path.join(dir, name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (rewrite[name]) body = await rewrite[name](body);
    if (body === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': CONTENT_TYPES[path.extname(name)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    response.end(body);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise(done => {
        server.close(done);
        server.closeAllConnections();  // the browser keeps its connections alive
      }),
    }));
  });
}

// A rewrite for serve() that packages BYTES as the image NAME instead of
// the built one, or leaves NAME out when BYTES is null: the loader's file
// list points at a copy appended to the .data file.
function replaceImage(site, name, bytes) {
  const loader = fs.readFileSync(path.join(site, 'zelvar-demo.js'), 'latin1');
  const data = fs.readFileSync(path.join(site, 'zelvar-demo.data'));
  const listed = /loadPackage\((\{"files":[^)]*\})\)/.exec(loader);
  if (!listed) throw new Error('no file list in zelvar-demo.js');
  const list = JSON.parse(listed[1]);
  const entry = list.files.find(file => file.filename === `/${name}`);
  if (!entry) throw new Error(`${name} is not packaged`);
  let packaged = data;
  if (bytes === null) {
    list.files = list.files.filter(file => file !== entry);
  } else {
    packaged = Buffer.concat([data, bytes]);
    entry.start = data.length;
    entry.end = packaged.length;
    list.remote_package_size = packaged.length;
  }
  const rewritten = loader.replace(listed[1], JSON.stringify(list));
  return {
    'zelvar-demo.js': () => Buffer.from(rewritten, 'latin1'),
    'zelvar-demo.data': () => packaged,
  };
}

// Headless Chromium with WebGL on SwiftShader (no GPU here), a new empty
// profile and no traffic of its own.
async function launch() {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: run scripts/setup`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zelvar-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// Serves the built page (with REWRITE) and launches the browser for
// FN({server, browser}), closing both afterwards.
async function withBrowser(fn, rewrite = {}) {
  const server = await serve(siteDir(), rewrite);
  try {
    const browser = await launch();
    try {
      return await fn({server, browser});
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
}

// For a file of tests: one server of the built page and one browser, shared
// by its tests, started BEFORE them and closed AFTER them (node:test's
// hooks). The returned object holds site, server and browser once started.
function shareBrowser(before, after) {
  const shared = {};
  before(async () => {
    shared.site = siteDir();
    shared.server = await serve(shared.site);
    shared.browser = await launch();
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (shared.server) await shared.server.close();
  });
  return shared;
}

// Opens the page at URL with the given viewport and answers its questions
// in order ('yes' is OK, 'no' is Cancel). The returned log collects the
// dialogs' messages, console messages and uncaught errors.
async function openDemo(browser, url, answers, viewport = {width: 1024, height: 768}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const log = {dialogs: [], console: [], errors: []};
  page.on('console', message => log.console.push({type: message.type(), text: message.text()}));
  page.on('pageerror', error => log.errors.push(String(error)));
  const pending = [...answers];
  page.on('dialog', dialog => {
    log.dialogs.push(dialog.message());
    return pending.shift() === 'yes' ? dialog.accept() : dialog.dismiss();
  });
  await page.goto(url);
  return {page, log};
}

// The page's status: data-state, data-frames, data-exit-status on <body>.
function status(page) {
  return page.evaluate(() => ({...document.body.dataset}));
}

function waitFrames(page, frames, timeout = 60000) {
  return page.waitForFunction(n => Number(document.body.dataset.frames) >= n, {timeout}, frames);
}

function waitState(page, state, timeout = 60000) {
  return page.waitForFunction(s => document.body.dataset.state === s, {timeout}, state);
}

// Decodes a PNG into 8-bit RGB with ImageMagick.
function pngToRgb(png) {
  const size = childProcess.execFileSync('identify', ['-format', '%w %h', 'png:-'], {input: png})
                   .toString().split(' ').map(Number);
  const data = childProcess.execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'],
                                         {input: png, maxBuffer: 1 << 28});
  return {width: size[0], height: size[1], data};
}

// A screenshot of the page's viewport (or of CLIP) as RGB pixels.
async function screenshot(page, clip) {
  return pngToRgb(Buffer.from(await page.screenshot({clip, type: 'png'})));
}

// Mean colour [r, g, b] of a rectangle of an RGB picture.
function regionMean(picture, x, y, width, height) {
  const sum = [0, 0, 0];
  for (let row = y; row < y + height; ++row) {
    for (let column = x; column < x + width; ++column) {
      const at = (row * picture.width + column) * 3;
      for (let c = 0; c < 3; ++c) sum[c] += picture.data[at + c];
    }
  }
  return sum.map(value => Math.round(value / (width * height)));
}

module.exports = {
  siteDir, serve, replaceImage, launch, withBrowser, shareBrowser, openDemo, status, waitFrames, waitState, pngToRgb, screenshot, regionMean,
};
