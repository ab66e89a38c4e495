// Time to interactive of two site folders' pages, interleaved, in Debian's headless Chromium
// (scripts/time-to-window-web.sh runs it). Both folders are served on 127.0.0.1 at a free port;
// each round loads each page once, in a fresh browser context (an empty cache, nothing kept from
// before), the first of the two alternating from round to round, and takes the page's own clock
// (performance.now(), from the start of its navigation) at the first moment the page is usable as
// a calculator: an <input> shows "0" and a <select> has at least four entries. With it the
// JavaScript heap in use then. Prints every round, the medians and the median of the rounds'
// ratios A/B with the range that holds the true median with 95 % confidence.
//   node bench/web/TimeToInteractive.mjs ROUNDS SITE_A SITE_B [NAME_A NAME_B]
// Two warm-up rounds come first, not counted. CHROMIUM names the browser (default: chromium).
import path from 'node:path';

import { launch, serve } from '../../tests/support/web/Browser.mjs';

const [rounds, siteA, siteB, nameA = 'A', nameB = 'B'] = [Number(process.argv[2]), ...process.argv.slice(3)];
if (!(rounds > 0) || !siteA || !siteB) {
    console.error('usage: node TimeToInteractive.mjs ROUNDS SITE_A SITE_B [NAME_A NAME_B]');
    process.exit(2);
}
const warmups = 2;
const timeoutMs = 15000;

// Runs in each page before its own scripts. The moment is seen where it happens, without polling:
// a box's value is set through the setter watched here, and anything else that can make the page
// usable (an element added, an option added, a value attribute) is a change of the document,
// which the observer reports before the page's task ends. The page reports through the binding.
const watcher = `(() => {
    const usable = () => [...document.querySelectorAll('select')].some((list) => list.options.length >= 4)
        && [...document.querySelectorAll('input')].some((box) => box.value === '0');
    let seen = false;
    const look = () => {
        if (seen || !usable()) return;
        seen = true;
        const at = performance.now();
        observer.disconnect();
        Object.defineProperty(HTMLInputElement.prototype, 'value', value);
        globalThis.quenbyInteractive(String(at));
    };
    const observer = new MutationObserver(look);
    observer.observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['value'] });
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...value, set(text) { value.set.call(this, text); look(); },
    });
})();`;

// One load of Url in a fresh browser context: { ms, heapKib }.
async function once(browser, url) {
    const { browserContextId } = await browser.send('Target.createBrowserContext');
    try {
        const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank', browserContextId });
        const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
        const send = (method, params) => browser.send(method, params, sessionId);
        let interactive;
        const reached = new Promise((resolve) => { interactive = resolve; });
        browser.on((message) => {
            if (message.sessionId === sessionId && message.method === 'Runtime.bindingCalled'
                && message.params.name === 'quenbyInteractive') {
                interactive(Number(message.params.payload));
            }
        });
        await send('Runtime.enable');
        await send('Runtime.addBinding', { name: 'quenbyInteractive' });
        await send('Page.enable');
        await send('Performance.enable');
        await send('Page.addScriptToEvaluateOnNewDocument', { source: watcher });
        await send('Page.navigate', { url });
        let timer;
        const ms = await Promise.race([reached, new Promise((resolve) => { timer = setTimeout(resolve, timeoutMs); })]);
        clearTimeout(timer);
        if (ms === undefined) throw new Error(`${url} did not become usable within ${timeoutMs / 1000} s`);
        const { metrics } = await send('Performance.getMetrics');
        return { ms, heapKib: metrics.find((metric) => metric.name === 'JSHeapUsedSize').value / 1024 };
    } finally {
        await browser.send('Target.disposeBrowserContext', { browserContextId });
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
// The order statistics that hold the true median with at least 95 % confidence whatever the
// scatter's shape: the lowest k with P(Binomial(n, 1/2) < k) <= 2.5 % and its mirror.
const medianRange = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const n = sorted.length;
    let below = 0;
    let term = 0.5 ** n;
    let k = 0;
    while (k < n && below + term <= 0.025) {
        below += term;
        term *= (n - k) / (k + 1);
        ++k;
    }
    const low = Math.max(k, 1);
    return [sorted[low - 1], sorted[n - low]];
};

const server = await serve({ a: path.resolve(siteA), b: path.resolve(siteB) });
const browser = await launch({ accessibility: false });
const rows = [];
try {
    console.log(`round  ${nameA.padStart(9)} ms ${nameB.padStart(9)} ms   ratio  heap KiB ${nameA}, ${nameB}`);
    for (let round = 1 - warmups; round <= rounds; ++round) {
        const first = round % 2 ? 'a' : 'b';
        const times = {};
        for (const site of first === 'a' ? ['a', 'b'] : ['b', 'a']) {
            times[site] = await once(browser, server.urls[site]);
        }
        if (round < 1) continue;
        const { a, b } = times;
        rows.push({ a, b, ratio: a.ms / b.ms });
        console.log(`${String(round).padEnd(6)} ${a.ms.toFixed(1).padStart(12)} ${b.ms.toFixed(1).padStart(12)}`
            + ` ${(a.ms / b.ms).toFixed(3).padStart(7)} ${a.heapKib.toFixed(0).padStart(9)} ${b.heapKib.toFixed(0).padStart(6)}`);
    }
} finally {
    await browser.close();
    await server.close();
}
const ratios = rows.map((row) => row.ratio);
const [low, high] = medianRange(ratios);
console.log(`time to interactive, medians of ${rows.length} rounds: ${nameA} ${median(rows.map((row) => row.a.ms)).toFixed(1)} ms,`
    + ` ${nameB} ${median(rows.map((row) => row.b.ms)).toFixed(1)} ms`);
console.log(`ratio ${nameA}/${nameB}, the median of the rounds' ratios: ${median(ratios).toFixed(3)}`
    + ` (95 % range ${low.toFixed(3)} to ${high.toFixed(3)})`);
console.log(`JavaScript heap in use then, medians: ${nameA} ${median(rows.map((row) => row.a.heapKib)).toFixed(0)} KiB,`
    + ` ${nameB} ${median(rows.map((row) => row.b.heapKib)).toFixed(0)} KiB`);
