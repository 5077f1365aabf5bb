// The browser tests' tools: the native program run headless on a script, and the web page
// in headless Chromium driven through the same script with real key presses and clicks.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
export const figures = path.join(root, 'figures');
const nativeProgram = process.env.VISTRANO_NATIVE || path.join(root, 'build-test/vistrano');
export const pageFile = path.join(process.env.VISTRANO_WEB || path.join(root, 'build-web'), 'index.html');

export function scratchDirectory(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `vistrano-${name}-`));
}

// One script line: its action and words, as the headless mode reads them.
export function parseScript(text) {
  return text.split('\n').map((line) => line.trim()).filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [action, ...words] = line.split(/\s+/);
      return { action, words, rest: line.slice(action.length + 1) };
    });
}

// A print system that is ready and takes every file: lpstat and lp stand-ins, lpstat
// naming its default printer "test", enabled and accepting jobs.
function readyPrinter(dir) {
  const bin = path.join(dir, 'bin');
  fs.mkdirSync(bin);
  fs.writeFileSync(path.join(bin, 'lpstat'), `#!/bin/sh
if [ "$1" = -d ]; then echo "system default destination: test"
else echo "printer test is idle.  enabled since Mon 01 Jan 2024"; echo "test accepting requests since Mon 01 Jan 2024"
fi
`, { mode: 0o755 });
  fs.writeFileSync(path.join(bin, 'lp'), '#!/bin/sh\nexit 0\n', { mode: 0o755 });
  return bin;
}

// Runs the native program on the script in a copy of figures/ with the extra files (name
// to path), with a ready printer when asked and with the options given; snapshot lines
// write into the returned directory's shots/.
export function runNative(script, extra = {}, { printer = false, options = [] } = {}) {
  const dir = scratchDirectory('native');
  const drive = path.join(dir, 'drive');
  const shots = path.join(dir, 'shots');
  fs.cpSync(figures, drive, { recursive: true });
  for (const [name, file] of Object.entries(extra)) fs.copyFileSync(file, path.join(drive, name));
  fs.mkdirSync(shots);
  const text = parseScript(script).map(({ action, words, rest }) =>
    (action === 'snapshot' ? `snapshot ${path.join(shots, words[0])}` : `${action} ${rest}`))
    .join('\n');
  fs.writeFileSync(path.join(dir, 'script'), text + '\n');
  const env = { ...process.env, VISTRANO_SCRIPT: path.join(dir, 'script') };
  for (const name of ['WSTYPE', 'VISTRANO_TRACE', 'VISTRANO_DRIVE_A', 'VISTRANO_DRIVE_B']) delete env[name];
  if (printer) env.PATH = `${readyPrinter(dir)}${path.delimiter}${env.PATH}`;
  execFileSync(nativeProgram, options, { cwd: drive, env, stdio: ['ignore', 'ignore', 'inherit'] });
  return { dir, drive, shots };
}

export async function launchBrowser() {
  const profile = scratchDirectory('chromium');
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium does not start as root with its sandbox; users of the tests are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.VISTRANO_CHROMIUM || findOnPath('chromium'),
    headless: true,
    args,
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    if (fs.existsSync(file)) return file;
  }
  return `/usr/bin/${name}`;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page of the web build, its downloads into a directory of their own.
// Each page in a browser context of its own: its storage starts empty.
export async function openPage(browser, query = '') {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const downloads = scratchDirectory('downloads');
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  const started = Date.now();
  await page.goto(`file://${pageFile}${query}`);
  await page.waitForFunction(() => window.vistrano && window.vistrano.waiting, { timeout: 20000 });
  return { page, cdp, downloads, errors, startMs: Date.now() - started };
}

// Until the program waits and has taken every event; untimed: a wait without a deadline.
async function programWaits(page, untimed) {
  await page.waitForFunction((needUntimed) => {
    const w = window.vistrano.waiting;
    return w && window.vistrano.events.length === 0 && (!needUntimed || !w.timed);
  }, { timeout: 20000, polling: 5 }, untimed);
}

const namedKeys = {
  Esc: 'Escape', Return: 'Enter', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
  Right: 'ArrowRight', Home: 'Home', End: 'End', PgUp: 'PageUp', PgDn: 'PageDown',
  Backspace: 'Backspace', Space: 'Space',
};

async function pressKey(session, name) {
  const { page, cdp } = session;
  if (name === 'Alt-P') {
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyP');
    await page.keyboard.up('Alt');
  } else if (namedKeys[name] || /^F\d+$/.test(name)) {
    await page.keyboard.press(namedKeys[name] || name);
  } else if (/^[\x20-\x7e]$/.test(name)) {
    await page.keyboard.press(name);
  } else {
    // A letter of another keyboard (ö, ß): the key event such a keyboard sends.
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: name, text: name });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name });
  }
}

// The page position of a world point of a transformation, as the script's click finds it.
export async function pagePoint(page, transform, x, y) {
  return page.evaluate((t, wx, wy) => {
    const packed = Module._vistranoPixelOf(t, wx, wy);
    if (packed < 0) return null;
    const canvas = document.getElementById('screen');
    const rect = canvas.getBoundingClientRect();
    const column = Math.floor(packed / 65536);
    const row = packed % 65536;
    return {
      x: rect.left + (column + 0.5) * rect.width / canvas.width,
      y: rect.top + (row + 0.5) * rect.height / canvas.height,
    };
  }, transform, x, y);
}

// Pixels of the canvas (or of the second PNG file) that differ from the PNG file, -1 when
// the sizes differ. The browser decodes the files.
export async function pixelDifference(page, png, otherPng = null) {
  const base64 = (file) => (file ? fs.readFileSync(file).toString('base64') : null);
  return page.evaluate(async (wantPng, havePng) => {
    const pixels = async (data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const canvas = document.getElementById('screen');
    const want = await pixels(wantPng);
    const have = havePng ? await pixels(havePng)
      : canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    if (want.width !== have.width || want.height !== have.height) return -1;
    let differing = 0;
    for (let i = 0; i < want.data.length; i += 4) {
      if (want.data[i] !== have.data[i] || want.data[i + 1] !== have.data[i + 1]
          || want.data[i + 2] !== have.data[i + 2]) {
        ++differing;
      }
    }
    return differing;
  }, base64(png), base64(otherPng));
}

// Waits for the canvas to show the snapshot while the program waits (a blinking cursor
// shows it every other phase); the number of differing pixels of the last look otherwise.
async function canvasShows(page, png, timeoutMs = 8000) {
  const until = Date.now() + timeoutMs;
  let differing = -1;
  do {
    await programWaits(page, false);
    differing = await pixelDifference(page, png);
    if (differing === 0) return 0;
    await pause(20);
  } while (Date.now() < until);
  return differing;
}

// Drives the page through the script; at each snapshot line the canvas must equal the
// native program's snapshot of that name. Returns the names of the snapshots that did
// not match, with their differing pixels.
export async function runInPage(session, script, shots) {
  const { page } = session;
  const mismatches = [];
  for (const { action, words, rest } of parseScript(script)) {
    if (action === 'mouse') continue;  // the page's mouse is chosen by its URL
    if (action === 'wait') {
      await pause(Number(words[0]));
    } else if (action === 'key') {
      await programWaits(page, false);
      await pressKey(session, words[0]);
    } else if (action === 'type') {
      for (const character of rest) {
        await programWaits(page, false);
        await pressKey(session, character === ' ' ? 'Space' : character);
      }
    } else if (action === 'click' || action === 'move' || action === 'wheel') {
      await programWaits(page, true);
      const at = await pagePoint(page, Number(words[0]), Number(words[1]), Number(words[2]));
      if (!at) throw new Error(`no transformation ${words[0]}`);
      if (action === 'move') {
        await page.mouse.move(at.x, at.y);
      } else if (action === 'wheel') {
        // A notch away from the user scrolls up: 100 pixels of the page each.
        await page.mouse.move(at.x, at.y);
        await page.mouse.wheel({ deltaY: -100 * Number(words[3]) });
      } else {
        await page.mouse.click(at.x, at.y, { button: words[3] === 'right' ? 'right' : 'left' });
      }
    } else if (action === 'drag') {
      await programWaits(page, true);
      const from = await pagePoint(page, Number(words[0]), Number(words[1]), Number(words[2]));
      const to = await pagePoint(page, Number(words[0]), Number(words[3]), Number(words[4]));
      if (!from || !to) throw new Error(`no transformation ${words[0]}`);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 10 });
      await page.mouse.up();
    } else if (action === 'snapshot') {
      const differing = await canvasShows(page, path.join(shots, words[0]));
      if (differing !== 0) {
        const kept = path.join(path.dirname(shots), `browser-${words[0]}`);
        await page.screenshot({ path: kept });
        mismatches.push(`${words[0]}: ${differing} pixels differ (page: ${kept})`);
      }
    } else {
      throw new Error(`unknown script line ${action}`);
    }
  }
  return mismatches;
}

// The path of a file the page offered as a download, once it is there; null otherwise.
export async function downloaded(session, name, timeoutMs = 8000) {
  const file = path.join(session.downloads, name);
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (fs.existsSync(file)) return file;
    await pause(50);
  }
  return null;
}
