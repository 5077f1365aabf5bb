// The web page in headless Chromium against the native program: the same scripts, real
// key presses and clicks on the canvas, the canvas equal to the native snapshots pixel for
// pixel; saved work arrives as a download and stays in the browser's storage.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  downloaded, figures, launchBrowser, openPage, pageFile, pagePoint, pixelDifference, runInPage,
  runNative, scratchDirectory,
} from './harness.mjs';

let chromium;
before(async () => { chromium = await launchBrowser(); });
after(async () => { await chromium?.close(); });

// With the mouse: the title, the menus, the lesson dreieck loaded with its cut, a cut
// through three corners picked with the mouse, Speichern on drive C: as mein.p, Beenden.
const mouseSession = `
mouse on
snapshot title.png
key Space
snapshot menu.png
click 7 0 0
snapshot list.png
click 20 -1 7.25
click 20 -0.9 2.3
snapshot lesson.png
click 3 0 0
click 8 0 0
click 1 -0.416 0.285
click 1 0.421 0.371
click 1 0.112 -0.495
snapshot cut.png
click 20 -0.9 4.3
snapshot accepted.png
click 2 0 0
click 8 0 0
click 20 -0.43 3.3
snapshot name.png
type mein
key Return
click 20 -0.9 2.3
snapshot saved.png
click 2 0 0
click 10 0 0
snapshot beenden.png
click 20 -0.9 2.3
`;

test('a session with the mouse shows what the native program shows', async () => {
  const native = runNative(mouseSession);
  const session = await openPage(chromium.browser);
  const mismatches = await runInPage(session, mouseSession, native.shots);
  assert.deepEqual(mismatches, []);
  const saved = await downloaded(session, 'mein.p');
  assert.ok(saved, 'mein.p is offered as a download');
  assert.equal(fs.readFileSync(saved, 'utf8'), fs.readFileSync(path.join(native.drive, 'mein.p'), 'utf8'));
  await session.page.waitForFunction(() => window.vistrano.ended === 'end', { timeout: 5000 });
  assert.deepEqual(session.errors, []);

  // Saved work survives a reload: it is in the list of Laden again.
  await session.page.reload();
  await session.page.waitForFunction(() => window.vistrano && window.vistrano.waiting);
  const listed = await session.page.evaluate(() => FS.readdir('/figures').includes('mein.p'));
  assert.ok(listed, 'mein.p is on drive C: after a reload');
  await session.page.browserContext().close();
});

// Without a mouse: the menus by keys, Laden of sechseck with its cut, one step of
// Ansicht > Größe, Drehen by the cursor keys, Alt-P without /P and a letter beyond ASCII
// (both change nothing), Beenden.
const keyboardSession = `
mouse off
key Space
key L
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Return
key j
key Right
key Right
key Return
key Up
snapshot groesser.png
key Return
key D
key Left
key Up
key Up
key End
snapshot turned.png
key Return
key Alt-P
key ö
snapshot kept.png
key Left
key Left
key B
snapshot beenden.png
key j
`;

test('a session with the keyboard shows what the native program shows', async () => {
  const native = runNative(keyboardSession);
  const session = await openPage(chromium.browser, '?mouse=off');
  const mismatches = await runInPage(session, keyboardSession, native.shots);
  assert.deepEqual(mismatches, []);
  assert.deepEqual(session.errors, []);
  await session.page.browserContext().close();
});

// The table of Schar's graph arrives as a download, named like the lesson loaded.
test('the table of the area graph is offered as a download', async () => {
  const script = `
mouse off
key Space
key l
key Return
key j
key Right
key s
key v
wait 200
key f
key t
key Esc
key Esc
`;
  const native = runNative(script);
  const session = await openPage(chromium.browser, '?mouse=off');
  assert.deepEqual(await runInPage(session, script, native.shots), []);
  const table = await downloaded(session, 'dreieck.csv');
  assert.ok(table, 'dreieck.csv is offered as a download');
  assert.equal(fs.readFileSync(table, 'utf8'), fs.readFileSync(path.join(native.drive, 'dreieck.csv'), 'utf8'));
  assert.deepEqual(session.errors, []);
  await session.page.browserContext().close();
});

test('a file the user opens joins the list; one that is no solid fails as on the desktop, and the bar says why', async () => {
  // The eleven lessons stand before the figures in the list: aaa.fig is the twelfth name.
  const script = `
mouse off
key Space
key L
snapshot list.png
${'key Down\n'.repeat(11)}key Return
snapshot failed.png
`;
  const broken = path.join(scratchDirectory('user'), 'aaa.fig');
  fs.writeFileSync(broken, 'dies ist kein Körper\n');
  const native = runNative(script, { 'aaa.fig': broken });
  const session = await openPage(chromium.browser, '?mouse=off');
  await (await session.page.$('#chooser')).uploadFile(broken);
  await session.page.waitForFunction(() => FS.readdir('/figures').includes('aaa.fig'));
  const mismatches = await runInPage(session, script, native.shots);
  assert.deepEqual(mismatches, []);
  // The reason the prompt gives stands in the bar as well.
  assert.equal(await session.page.$eval('#message', (bar) => bar.textContent),
    'vistrano: aaa.fig: Zeile 1: Anzahl der Ecken erwartet');
  // It goes with the next key, as the prompt's does: a lesson loaded later does not stand
  // under the old failure.
  await runInPage(session, 'key Space\n');
  assert.equal(await session.page.$eval('#message', (bar) => bar.textContent), '');
  await session.page.browserContext().close();
});

test('files opened together are all named in the bar, and each one refused says why', async () => {
  const dir = scratchDirectory('several');
  const files = ['eins.fig', 'zwei.p', 'notiz.txt', 'riesig.fig'].map((name) => path.join(dir, name));
  fs.copyFileSync(path.join(figures, 'cube.fig'), files[0]);
  fs.copyFileSync(path.join(figures, 'sechseck.p'), files[1]);
  fs.writeFileSync(files[2], 'kein Körper\n');
  fs.writeFileSync(files[3], Buffer.alloc(4 * 1024 * 1024 + 1, 0x20));
  const session = await openPage(chromium.browser, '?mouse=off');
  await (await session.page.$('#chooser')).uploadFile(...files);
  await session.page.waitForFunction(() => document.getElementById('message').textContent !== '');
  const message = await session.page.$eval('#message', (bar) => bar.textContent);
  assert.equal(message, 'eins.fig, zwei.p stehen in der Liste von Laden. '
    + 'notiz.txt ist keine .fig- oder .p-Datei. '
    + 'riesig.fig ist zu groß für einen Körper (mehr als 4 MB).');
  const listed = await session.page.evaluate(() => FS.readdir('/figures'));
  assert.ok(listed.includes('eins.fig') && listed.includes('zwei.p'));
  assert.ok(!listed.includes('notiz.txt') && !listed.includes('riesig.fig'));
  // The bar's sentences go with the next click on the screen.
  await session.page.click('#screen');
  assert.equal(await session.page.$eval('#message', (bar) => bar.textContent), '');
  await session.page.browserContext().close();
});

test('keys reach the program again after the file dialog is cancelled', async () => {
  const script = `
mouse off
key L
snapshot menu.png
`;
  const native = runNative(script);
  const session = await openPage(chromium.browser, '?mouse=off');
  const [chooser] = await Promise.all(
    [session.page.waitForFileChooser(), session.page.click('#open')]);
  await chooser.cancel();
  assert.deepEqual(await runInPage(session, script, native.shots), []);
  await session.page.browserContext().close();
});

// A touch the browser cancels (it took the gesture for itself) lets go of the button: the
// step of Bewegen's button is not repeated for ever after it.
test('a cancelled touch on a button of Bewegen releases it', async () => {
  const session = await openPage(chromium.browser);
  const { page, cdp } = session;
  await page.setViewport({ width: 800, height: 600, hasTouch: true });
  // The lesson dreieck with its cut, then Schnitt > Bewegen.
  await runInPage(session, `
key Space
click 7 0 0
click 20 -1 7.25
click 20 -0.9 2.3
click 3 0 0
click 9 0 0
`);
  const forward = await pagePoint(page, 20, 0, 7.2);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [forward] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  const untimed = await page.waitForFunction(
    () => window.vistrano.waiting && !window.vistrano.waiting.timed, { timeout: 3000 },
  ).then(() => true, () => false);
  assert.ok(untimed, 'the program waits for the next input instead of repeating the step');
  await page.browserContext().close();
});

// Drucken: the hardcopy, encoded by the browser, is offered as a download and equals the
// native program's; the browser's print dialog is a printer that is always ready.
test('Drucken offers the screen as a PNG download', async () => {
  const script = `
mouse off
key Space
key L
key Return
key j
key D
`;
  const native = runNative(script, {}, { printer: true });
  const session = await openPage(chromium.browser, '?mouse=off');
  assert.deepEqual(await runInPage(session, script, native.shots), []);
  const hardcopy = await downloaded(session, 'druck-001.png');
  assert.ok(hardcopy, 'druck-001.png is offered as a download');
  assert.equal(await pixelDifference(session.page, path.join(native.drive, 'druck-001.png'),
    hardcopy), 0);
  await session.page.browserContext().close();
});

// The list of downloads keeps the focus when it is closed without a choice: the keys
// that follow are the program's, and do not choose a file of the list.
test('keys after the list of downloads reach the program', async () => {
  const printed = `
mouse off
key Space
key D
`;
  const after = `
key Down
key Right
snapshot schnitt.png
`;
  const native = runNative(printed + after, {}, { printer: true });
  const session = await openPage(chromium.browser, '?mouse=off');
  assert.deepEqual(await runInPage(session, printed, native.shots), []);
  const hardcopy = await downloaded(session, 'druck-001.png');
  assert.ok(hardcopy, 'druck-001.png is offered as a download');
  fs.rmSync(hardcopy);
  await session.page.focus('#downloads');
  assert.deepEqual(await runInPage(session, after, native.shots), []);
  assert.equal(await downloaded(session, 'druck-001.png', 1000), null, 'no download from the keys');
  await session.page.browserContext().close();
});

// Leaving the page (closing the tab, reloading) with changed work: the browser asks first,
// since the page cannot ask "Änderungen speichern?" then; the work as loaded or as saved
// leaves without a question.
test('leaving the page with changed work lets the browser ask first', async () => {
  const loaded = `
mouse off
key Space
key L
${'key Down\n'.repeat(8)}key Return
key j
snapshot loaded.png
`;
  const deleted = `
key Right
key Return
key j
snapshot deleted.png
`;
  const native = runNative(loaded + deleted);
  const session = await openPage(chromium.browser, '?mouse=off');
  const asks = () => session.page.evaluate(() => {
    const leaving = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(leaving);
    return leaving.defaultPrevented;
  });
  assert.equal(await asks(), false, 'no question on the title screen');
  assert.deepEqual(await runInPage(session, loaded, native.shots), []);
  assert.equal(await asks(), false, 'no question with the lesson as loaded');
  assert.deepEqual(await runInPage(session, deleted, native.shots), []);
  assert.equal(await asks(), true, 'a question once the cut is deleted');
  await session.page.browserContext().close();
});

test('a browser without WebAssembly sees one sentence instead of a blank canvas', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(`file://${pageFile}`);
  const text = await page.$eval('#room', (room) => room.textContent);
  assert.match(text, /kein WebAssembly/);
  assert.equal(await page.$('#screen'), null);
  await context.close();
});

test('an unknown screen type is said on the page, and the run ends', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`file://${pageFile}?wstype=bogus`);
  await page.waitForFunction(() => window.vistrano.ended === 'end');
  assert.match(await page.$eval('#message', (message) => message.textContent), /"bogus"/);
  assert.match(await page.$eval('#room', (room) => room.textContent), /beendet/);
  await context.close();
});

// With /P: Alt-P switches PostScript on (a key within its pause would be taken by it), the
// lesson is drawn into re.va; after Beenden the page holds the same re.va as the native
// program and offers it for download.
test('/P writes the same re.va as the native program', async () => {
  const script = `
mouse off
key Space
key Alt-P
wait 300
key L
key Return
key j
key B
key j
`;
  const native = runNative(script, {}, { options: ['/P'] });
  const session = await openPage(chromium.browser, '?mouse=off&p');
  assert.deepEqual(await runInPage(session, script, native.shots), []);
  await session.page.waitForFunction(() => window.vistrano.ended === 'end');
  const written = await session.page.evaluate(() => FS.readFile('/figures/re.va', { encoding: 'utf8' }));
  assert.equal(written, fs.readFileSync(path.join(native.drive, 're.va'), 'utf8'));
  const offered = await session.page.$$eval('#downloads option', (options) => options.map((o) => o.value));
  assert.ok(offered.includes('re.va'), 're.va is in the list of downloads');
  await session.page.browserContext().close();
});

// The bar grows a line when its message does not fit beside the buttons: the screen shrinks
// into the smaller room instead of reaching beyond it.
test('the screen stays inside its room when the bar grows', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 520 });
  await page.goto(`file://${pageFile}?mouse=off`);
  await page.waitForFunction(() => window.vistrano && window.vistrano.waiting);
  const inRoom = () => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    const room = document.getElementById('room').getBoundingClientRect();
    return screen.top >= room.top && screen.bottom <= room.bottom;
  };
  assert.ok(await page.evaluate(inRoom), 'the screen fits the room at the start');
  const user = path.join(scratchDirectory('user'), 'ein Körper mit einem langen Namen.fig');
  fs.copyFileSync(path.join(figures, 'cube.fig'), user);
  await (await page.$('#chooser')).uploadFile(user);
  await page.waitForFunction(() => document.getElementById('message').textContent !== '');
  const fits = await page.waitForFunction(inRoom, { timeout: 5000 }).then(() => true, () => false);
  assert.ok(fits, 'the screen fits the smaller room');
  await context.close();
});

// The wheel in Ansicht > Größe and a drag in Ansicht > Drehen, as in the native program.
const wheelAndDrag = `
mouse on
key Space
click 7 0 0
click 20 -1 7.25
click 20 -0.9 2.3
click 4 0 0
click 7 0 0
wheel 20 0 4 2
move 20 -1.9 7.9
snapshot bigger.png
wheel 1 0 0 -1
move 20 -1.9 7.9
snapshot smaller.png
click 20 -1.7 0.2
click 8 0 0
drag 1 0 0 0.1 0
drag 1 0.2 0.2 0.2 0.3
move 20 -1.9 7.9
snapshot dragged.png
click 20 0.8 0.2
move 20 -1.9 7.9
snapshot undone.png
`;

test('the wheel enlarges in Größe and a drag turns in Drehen', async () => {
  const native = runNative(wheelAndDrag);
  const session = await openPage(chromium.browser);
  const mismatches = await runInPage(session, wheelAndDrag, native.shots);
  assert.deepEqual(mismatches, []);
  assert.notEqual(await pixelDifference(session.page, path.join(native.shots, 'bigger.png'),
    path.join(native.shots, 'smaller.png')), 0);
  assert.notEqual(await pixelDifference(session.page, path.join(native.shots, 'dragged.png'),
    path.join(native.shots, 'undone.png')), 0);
  assert.deepEqual(session.errors, []);
  await session.page.browserContext().close();
});
