// What a page's first use of Intl costs in Debian's headless Chromium, form by form: each form is
// timed (performance.now() around it) in a page of its own, in a fresh browser context, as the
// first script of the page, and the median over the rounds is printed with what the form gave.
// The forms that give the decimal separator are the ones Quenby's page could read it with; the
// others tell whether the cost is number formatting's or any Intl object's; the last two show
// what a formatter costs after another Intl object, and after a worker made one in the same page.
//   node bench/web/FirstIntl.mjs [ROUNDS]     default 15; CHROMIUM names the browser
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch, openPage, serve } from '../../tests/support/web/Browser.mjs';

const rounds = Number(process.argv[2] ?? 15);
const decimal = (parts) => `${parts}.find((part) => part.type === 'decimal').value`;
const forms = {
    'nothing (the clock alone)': '""',
    'navigator.language': 'navigator.language',
    'new Intl.NumberFormat().formatToParts(0.5)': decimal('new Intl.NumberFormat().formatToParts(0.5)'),
    'new Intl.NumberFormat() alone': '"made"',
    '(0.5).toLocaleString()': '(0.5).toLocaleString()',
    'new Intl.NumberFormat(undefined, {maximumFractionDigits: 1, useGrouping: false})':
        'new Intl.NumberFormat(undefined, {maximumFractionDigits: 1, useGrouping: false}).format(0.5)',
    'new Intl.NumberFormat(navigator.language, {localeMatcher: "lookup"})':
        decimal('new Intl.NumberFormat(navigator.language, {localeMatcher: "lookup"}).formatToParts(0.5)'),
    'Intl.NumberFormat.supportedLocalesOf(navigator.language)': 'Intl.NumberFormat.supportedLocalesOf(navigator.language)',
    'new Intl.RelativeTimeFormat().formatToParts(0.5, "second")':
        decimal('new Intl.RelativeTimeFormat().formatToParts(0.5, "second")'),
    'new Intl.Collator()': '"made"',
    'new Intl.Segmenter()': '"made"',
    'new Intl.DateTimeFormat()': '"made"',
    'new Intl.PluralRules().select(0.5)': 'new Intl.PluralRules().select(0.5)',
    'new Intl.Locale(navigator.language).maximize()': 'new Intl.Locale(navigator.language).maximize().toString()',
};
// A form whose text is a constructor call alone is run as written, its value named by the form.
const expression = (form, value) => (value === '"made"' ? `(${form.replace(' alone', '')}, "made")` : value);
const after = {
    'formatToParts after new Intl.Collator()': ['new Intl.Collator();', decimal('new Intl.NumberFormat().formatToParts(0.5)')],
    'formatToParts 60 ms after a worker made a formatter': [
        'new Worker(URL.createObjectURL(new Blob(["new Intl.NumberFormat().formatToParts(0.5)"], {type: "text/javascript"})));'
            + 'await new Promise((done) => setTimeout(done, 60));',
        decimal('new Intl.NumberFormat().formatToParts(0.5)')],
};

const folder = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'quenby-intl-'));
const pages = [];
const write = (name, before, timed) => {
    const file = `${pages.length}.html`;
    fs.writeFileSync(path.join(folder, file), `<!doctype html><script type="module">${before}
const start = performance.now(); const value = String(${timed}); const ms = performance.now() - start;
window.measured = { ms, value };</script>`);
    pages.push({ name, file });
};
for (const [form, value] of Object.entries(forms)) write(form, '', expression(form, value));
for (const [name, [before, timed]] of Object.entries(after)) write(name, before, timed);

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const server = await serve(folder);
const browser = await launch({ accessibility: false });
const results = new Map(pages.map((page) => [page.name, []]));
try {
    for (let round = 0; round < rounds; ++round) {
        for (const page of pages) {
            const opened = await openPage(browser, server.url + page.file, { locale: process.env.QUENBY_LOCALE });
            results.get(page.name).push(await opened.until('window.measured', page.name));
            await opened.close();
        }
    }
} finally {
    await browser.close();
    await server.close();
    fs.rmSync(folder, { recursive: true, force: true });
}
console.log(`the first use of each form in a fresh page, median of ${rounds} rounds${process.env.QUENBY_LOCALE ? `, locale ${process.env.QUENBY_LOCALE}` : ''}`);
for (const [name, measured] of results) {
    console.log(`${median(measured.map((m) => m.ms)).toFixed(1).padStart(6)} ms  ${name}  -> ${JSON.stringify(measured[0].value.slice(0, 24))}`);
}
