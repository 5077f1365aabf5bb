// The web page served over http: the browser can install it, its service worker keeps every
// file of the page, and with the network gone (the browser offline, the server stopped) the
// page starts again.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, pageFile, runInPage, runNative } from './harness.mjs';

const folder = path.dirname(pageFile);
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.css': 'text/css', '.md': 'text/markdown',
};

// The folder of the page on the loopback interface; the folder's own address is its page.
function servePage() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1);
    const file = path.join(folder, name || 'index.html');
    const inFolder = file.startsWith(folder + path.sep);
    if (!inFolder || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = types[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

function filesOf(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => (entry.isDirectory()
    ? filesOf(path.join(dir, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`]));
}

const titleScreen = 'snapshot title.png\n';
const programWaits = () => window.vistrano && window.vistrano.waiting;

let chromium;
before(async () => { chromium = await launchBrowser(); });
after(async () => { await chromium?.close(); });

test('a page once opened over http can be installed and starts again with no network', async () => {
  const native = runNative(titleScreen);
  const server = await servePage();
  const address = `http://127.0.0.1:${server.address().port}/`;
  // The browser's own profile, fresh for this file: a private context installs nothing.
  const page = await chromium.browser.defaultBrowserContext().newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await page.goto(`${address}index.html`);
    await page.waitForFunction(programWaits, { timeout: 20000 });
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const cache = await caches.open((await caches.keys())[0]);
      return (await cache.keys()).map((request) => request.url);
    });
    const everyFile = filesOf(folder).filter((name) => name !== 'service-worker.js');
    assert.deepEqual(kept.map((url) => url.slice(address.length)).sort(), everyFile.sort());
    const cdp = await page.createCDPSession();
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);

    await stop(server);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(programWaits, { timeout: 20000 });
    assert.deepEqual(await runInPage({ page }, titleScreen, native.shots), []);

    // The folder's own address, with options: the same kept page.
    await page.goto(`${address}?g&mouse=off`);
    await page.waitForFunction(programWaits, { timeout: 20000 });
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    if (server.listening) await stop(server);
  }
});
