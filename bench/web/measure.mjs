// Measures the web page in headless Chromium: the start-up to the title screen from the
// built folder opened as a local file, and one Größe and one Bewegen step (from the key's
// event to the frame and to the program's next wait). The native figures of the same
// steps are BM_GroesseStep and BM_BewegenStep of command_bench.
//   node bench/web/measure.mjs      (after make web; uses tests/web's puppeteer-core)
import { launchBrowser, openPage } from '../../tests/web/harness.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function startUp(browser, runs) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const session = await openPage(browser, '?mouse=off');
    times.push(session.startMs);
    await session.page.browserContext().close();
  }
  return median(times);
}

// Keys until the program waits with nothing left to take.
async function keys(page, names) {
  for (const name of names) {
    await page.waitForFunction(() => window.vistrano.waiting && window.vistrano.events.length === 0);
    await page.keyboard.press(name);
  }
  await page.waitForFunction(() => window.vistrano.waiting && window.vistrano.events.length === 0);
}

// Over alternating keys, from each key's event: to the frame handed to the canvas (the
// step computed, drawn and its pixels converted) and to the program's next wait (the
// frame shown as well). Means in ms: the page's clock is coarse, its errors average out.
async function steps(page, names, count) {
  await page.evaluate(() => {
    const page = window.vistrano;
    page.drawn = [];
    page.waited = [];
    const push = page.push.bind(page);
    page.push = (event) => { page.pushedAt = performance.now(); push(event); };
    const show = page.show.bind(page);
    page.show = (...args) => {
      if (page.pushedAt !== undefined) page.drawn.push(performance.now() - page.pushedAt);
      show(...args);
    };
    const next = page.nextEvent.bind(page);
    page.nextEvent = (timeout) => {
      if (page.pushedAt !== undefined) page.waited.push(performance.now() - page.pushedAt);
      page.pushedAt = undefined;
      return next(timeout);
    };
  });
  for (let i = 0; i < count; ++i) await keys(page, [names[i % names.length]]);
  const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
  const { drawn, waited } = await page.evaluate(() => window.vistrano);
  return { drawn: mean(drawn), waited: mean(waited) };
}

const chromium = await launchBrowser();
try {
  const startMs = await startUp(chromium.browser, 7);
  const loadSechseck = ['Space', 'l', ...Array(8).fill('ArrowDown'), 'Enter', 'j'];

  const sizing = await openPage(chromium.browser, '?mouse=off');
  await keys(sizing.page, [...loadSechseck, 'ArrowRight', 'ArrowRight', 'Enter']);
  const groesseMs = await steps(sizing.page, ['ArrowUp', 'ArrowDown'], 41);
  await sizing.page.browserContext().close();

  const moving = await openPage(chromium.browser, '?mouse=off');
  await keys(moving.page, [...loadSechseck, 'ArrowRight', 'b']);
  const bewegenMs = await steps(moving.page, ['ArrowUp', 'ArrowDown'], 41);
  await moving.page.browserContext().close();

  console.log(`start-up to the title screen: ${startMs} ms (median of 7)`);
  for (const [name, step] of [['Größe', groesseMs], ['Bewegen', bewegenMs]]) {
    console.log(`one ${name} step: ${step.drawn.toFixed(3)} ms to the frame, `
      + `${step.waited.toFixed(3)} ms to the next wait (means of 41)`);
  }
} finally {
  await chromium.close();
}
