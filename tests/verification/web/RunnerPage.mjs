// One runner page in the browser (tests/support/web/Browser.mjs), as its tests see it: controls
// found by their element ids, clicked with the mouse at their boxes and pressed with real keys,
// and the page's workers (its child runs) counted as the browser attaches and detaches them.
//
//     const page = await RunnerPage.open(browser, 'build/web/site/QuenbyTests.js');
//     await page.click('RunAll');
//     await page.waitForRunEnd();
import {spawnSync} from 'node:child_process';
import {basename, dirname} from 'node:path';

import {openPage, serve, sleep} from '../../support/web/Browser.mjs';

// What Program (its .js) lists and reports when its child runs under node: its suites and tests
// in order, and per test its outcome and failure texts. A child whose test failed ends with 1.
function childRun(program, ...args) {
    const run = spawnSync(process.execPath, ['--no-experimental-fetch', program, '--child', ...args], {encoding: 'utf8'});
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`${program} --child ${args.join(' ')} ended with ${run.status}: ${run.stderr}`);
    }
    return run.stdout;
}

export function registeredSuites(program) {
    const suites = [];
    for (const line of childRun(program, '--gtest_list_tests').split('\n')) {
        if (line.startsWith('  ')) {
            suites[suites.length - 1].tests.push(line.trim());
        } else if (line.endsWith('.')) {
            suites.push({name: line.slice(0, -1), tests: []});
        }
    }
    return suites;
}

export function reportedTests(program) {
    const unescape = (text) => text.replace(/\\(.)/g, (_, c) => ({t: '\t', n: '\n'})[c] ?? c);
    const tests = [];
    for (const line of childRun(program).split('\n')) {
        const [tag, kind, ...fields] = line.split('\t');
        if (tag !== '##quenby') {
            continue;
        }
        if (kind === 'start') {
            tests.push({name: `${fields[0]}.${fields[1]}`, failures: []});
        } else if (kind === 'failure') {
            tests[tests.length - 1].failures.push(unescape(fields[0]));
        } else if (kind === 'end') {
            tests[tests.length - 1].outcome = fields[2];
        }
    }
    return tests;
}

// A left click at the centre of what Expression finds in Page, with the mouse.
export async function clickAt(page, expression) {
    const box = await page.evaluate(`(() => {
        const box = (${expression}).getBoundingClientRect();
        return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    })()`);
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
        await page.send('Input.dispatchMouseEvent', {type, ...box, button: 'left', clickCount: 1});
    }
}

export class RunnerPage {
    // Program's page, served from its folder, once it has listed the tests.
    static async open(browser, program) {
        const server = await serve(dirname(program));
        const workers = new Set();
        browser.on((message) => {
            if (message.method === 'Target.attachedToTarget' && message.params.targetInfo.type === 'worker') {
                workers.add(message.params.sessionId);
            } else if (message.method === 'Target.detachedFromTarget') {
                workers.delete(message.params.sessionId);
            }
        });
        const page = await openPage(browser, server.url + basename(program).replace(/\.js$/, '.html'));
        await page.send('Target.setAutoAttach', {autoAttach: true, waitForDebuggerOnStart: false, flatten: true});
        const runner = new RunnerPage(page, server, workers);
        await page.until('document.getElementById("RunAll")?.disabled === false', 'the tests listed', 60000);
        return runner;
    }

    constructor(page, server, workers) {
        this.page = page;
        this.server = server;
        this.workers = workers;
    }

    async close() {
        await this.page.close();
        await this.server.close();
    }

    evaluate(expression) {
        return this.page.evaluate(expression);
    }

    press(key, modifiers = 0) {
        return this.page.press(key, modifiers);
    }

    waitUntil(expression, what) {
        return this.page.until(expression, what, 60000);
    }

    waitForRunEnd() {
        return this.waitUntil('document.getElementById("Stop").disabled', 'the end of the run');
    }

    // Until the page has no worker left (the browser reports an ended worker a moment later).
    async waitForNoWorker(timeoutMs = 5000) {
        const end = Date.now() + timeoutMs;
        while (this.workers.size > 0 && Date.now() < end) {
            await sleep(20);
        }
        return this.workers.size;
    }

    // A left click at the centre of an element: a control by its id, or what an expression of
    // row() or box() finds.
    click(element) {
        return clickAt(this.page, /^\w+$/.test(element) ? `document.getElementById("${element}")` : element);
    }

    // The id of the control that has the focus ("Tests" for any row of the tree), or null.
    focused() {
        return this.evaluate('document.activeElement.closest("[id]")?.id ?? null');
    }

    // An expression for a row of the tree, Suite's or its Test's, and for the check box in it.
    static row(suite, test = -1) {
        return `(() => {
            let row = document.querySelectorAll('#Tests > [role=treeitem][aria-level="1"]')[${suite}];
            for (let t = -1; t < ${test}; ++t) {
                row = row.nextElementSibling;
            }
            return row;
        })()`;
    }

    static box(suite, test = -1) {
        return `${RunnerPage.row(suite, test)}.querySelector('.check')`;
    }

    // Per suite its name, check and tests, each with its name, check and result.
    rows() {
        return this.evaluate(`(() => {
            const suites = [];
            for (const row of document.querySelectorAll('#Tests > [role=treeitem]')) {
                const item = {name: row.querySelector('.name').textContent, checked: row.getAttribute('aria-checked'),
                              result: row.querySelector('.result').textContent};
                if (row.getAttribute('aria-level') === '1') {
                    suites.push({...item, tests: []});
                } else {
                    suites[suites.length - 1].tests.push(item);
                }
            }
            return suites;
        })()`);
    }

    text(id) {
        return this.evaluate(`(() => { const e = document.getElementById(${JSON.stringify(id)}); return e.value ?? e.textContent; })()`);
    }

    enabled(id) {
        return this.evaluate(`!document.getElementById(${JSON.stringify(id)}).disabled`);
    }

    bar() {
        return this.evaluate(`(() => {
            const bar = document.getElementById('Progress');
            return {look: bar.className, value: Number(bar.getAttribute('aria-valuenow')),
                    maximum: Number(bar.getAttribute('aria-valuemax'))};
        })()`);
    }

    // The accessibility tree's nodes that are not ignored, with role, name and properties.
    async accessibleNodes() {
        return (await this.page.tree()).filter((node) => !node.ignored);
    }

    screenshot(file) {
        return this.page.screenshot(file);
    }
}
