// The pages to hand out in the web page: Körper > PDF/SVG and the Bastelbogen write the SVG
// page, which arrives as a download, renders, and goes to the print dialog on a sheet of
// its own size, so that the dialog's PDF is that size.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { downloaded, launchBrowser, openPage, runInPage, scratchDirectory } from './harness.mjs';

let chromium;
before(async () => { chromium = await launchBrowser(); });
after(async () => { await chromium?.close(); });

const pointsPerMm = 72 / 25.4;

// The first lesson with its cut, by keys.
const lesson = `
mouse off
key Space
key l
key Return
key j
`;

const runs = [
  {
    name: 'the picture at 8 cm',
    script: `${lesson}key p\ntype 8\nkey Return\n`,
    file: 'dreieck.svg',
    widthMm: 80,
  },
  {
    // Körpernetz, its unfolding, then D, B and the largest edge offered; A4 or, for a
    // browser of a Letter country's language, Letter, upright.
    name: 'the Bastelbogen',
    script: `${lesson}key a\nkey k\nkey Return\nkey j\nwait 12000\nkey Return\nkey D\nkey B\nkey Return\n`,
    file: 'dreieck-bogen.svg',
    papers: [[210, 297], [215.9, 279.4]],
  },
];

// The page size pdfinfo reads, in points.
function pdfPageSize(pdf) {
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  const [, pages] = /Pages:\s+(\d+)/.exec(info);
  return { width: Number(width), height: Number(height), pages: Number(pages) };
}

for (const run of runs) {
  test(`${run.name} arrives as an SVG download and prints at its own size`, async () => {
    const session = await openPage(chromium.browser, '?mouse=off');
    await runInPage(session, run.script);
    const svgFile = await downloaded(session, run.file);
    assert.ok(svgFile, `${run.file} is offered as a download`);
    const offered = await session.page.$$eval('#downloads option', (options) => options.map((o) => o.value));
    assert.ok(offered.includes(run.file), `${run.file} is in the list of downloads`);

    const svg = fs.readFileSync(svgFile, 'utf8');
    const [, width, height] = /<svg\b[^>]*\bwidth="([\d.]+)mm" height="([\d.]+)mm"/.exec(svg);
    if (run.widthMm) assert.equal(Number(width), run.widthMm);
    if (run.papers) {
      assert.ok(run.papers.some(([w, h]) => Number(width) === w && Number(height) === h),
        `${width} x ${height} mm is A4 or Letter`);
    }
    const scratch = scratchDirectory('pages');
    execFileSync('rsvg-convert', [svgFile, '-o', path.join(scratch, 'page.png')]);

    // The page the print dialog was given, printed to PDF as its "Als PDF speichern" does.
    const printed = await session.page.evaluate(() => window.vistrano.printed);
    assert.ok(printed && printed.includes('<svg'), 'the SVG page went to the print dialog');
    const printPage = await session.page.browserContext().newPage();
    await printPage.setContent(printed);
    const pdf = path.join(scratch, 'page.pdf');
    await printPage.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    const size = pdfPageSize(pdf);
    assert.equal(size.pages, 1);
    assert.ok(Math.abs(size.width - Number(width) * pointsPerMm) <= 0.5, `width ${size.width} pt`);
    assert.ok(Math.abs(size.height - Number(height) * pointsPerMm) <= 0.5, `height ${size.height} pt`);

    assert.deepEqual(session.errors, []);
    await session.page.browserContext().close();
    fs.rmSync(scratch, { recursive: true, force: true });
  });
}
