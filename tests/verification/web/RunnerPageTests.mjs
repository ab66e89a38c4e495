// The runner page in headless Chromium: node --test RunnerPageTests.mjs with QUENBY_TESTS,
// BROKEN_QUENBY_TESTS and FAULTY_TEST_PROGRAM naming the programs' scripts (each beside its .html
// and .wasm). What the pages should show is read from the programs' own child runs under node,
// not restated. With QUENBY_SCREENSHOT set, the page after Run All is written there as a PNG.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {dirname} from 'node:path';

import {launch, openPage, serve} from '../../support/web/Browser.mjs';
import {clickAt, registeredSuites, reportedTests, RunnerPage} from './RunnerPage.mjs';

const {QUENBY_TESTS: quenbyTests, BROKEN_QUENBY_TESTS: brokenTests, FAULTY_TEST_PROGRAM: faultyTests} = process.env;
const suites = registeredSuites(quenbyTests);
const testCount = suites.reduce((count, suite) => count + suite.tests.length, 0);

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

async function withPage(program, body) {
    const page = await RunnerPage.open(browser, program);
    try {
        await body(page);
    } finally {
        await page.close();
    }
}

function counts(tests, run, passed, failures, errors) {
    return `Tests: ${tests}    Run: ${run}    Passed: ${passed}    Failures: ${failures}    Errors: ${errors}    Time: `;
}

// Where a test of the faulty program is: its one suite, the tests in its order.
const faults = registeredSuites(faultyTests)[0].tests;

// Leaves only Test of the faulty program's suite checked, clicking the check boxes.
async function checkOnly(page, test) {
    while ((await page.rows())[0].checked !== 'false') {
        await page.click(RunnerPage.box(0));
    }
    await page.click(RunnerPage.box(0, faults.indexOf(test)));
}

test('the tree lists the registered suites and tests, and Run All goes green with every test passed', async () => {
    await withPage(quenbyTests, async (page) => {
        const tree = await page.rows();
        assert.deepEqual(tree.map((suite) => ({name: suite.name, tests: suite.tests.map((t) => t.name)})),
            suites.map((suite) => ({name: suite.name, tests: suite.tests})));
        assert.equal(await page.text('Report'), 'No test has run yet.');

        await page.click('RunAll');
        await page.waitForRunEnd();
        assert.deepEqual(await page.bar(), {look: 'passing', value: testCount, maximum: testCount});
        assert.ok((await page.text('Counts')).startsWith(counts(testCount, testCount, testCount, 0, 0)));
        assert.equal(await page.text('Report'), `All ${testCount} tests passed.`);
        for (const suite of await page.rows()) {
            assert.deepEqual(suite.tests.map((t) => t.result), suite.tests.map(() => 'passed'));
        }
        assert.equal(await page.enabled('RunFailed'), false);
        assert.equal(await page.waitForNoWorker(), 0, 'the run\'s worker ended with it');
        if (process.env.QUENBY_SCREENSHOT) {
            await page.screenshot(process.env.QUENBY_SCREENSHOT);
        }
    });
});

test('the broken program turns the bar red, reports expected and actual values, and Run Failed runs only what failed', async () => {
    const reported = reportedTests(brokenTests);
    const failed = reported.filter((t) => t.outcome !== 'passed');
    assert.equal(failed.length, 2, 'the broken program has a failure and an error');
    await withPage(brokenTests, async (page) => {
        await page.click('RunAll');
        await page.waitForRunEnd();
        assert.equal((await page.bar()).look, 'failing');
        const report = await page.text('Report');
        for (const t of failed) {
            assert.ok(report.includes(`${t.name}: ${t.outcome}\n${t.failures.join('\n')}`), report);
        }
        const results = (await page.rows()).flatMap((suite) => suite.tests.map((t) => `${suite.name}.${t.name} ${t.result}`));
        assert.deepEqual(results, reported.map((t) => `${t.name} ${t.outcome}`));

        const checks = (await page.rows()).map((suite) => [suite.checked, ...suite.tests.map((t) => t.checked)]);
        await page.click('RunFailed');
        await page.waitForRunEnd();
        assert.ok((await page.text('Counts')).startsWith(counts(2, 2, 0, 1, 1)));
        const rerun = (await page.rows()).flatMap((suite) => suite.tests.map((t) => `${suite.name}.${t.name} ${t.result}`));
        assert.deepEqual(rerun, reported.map((t) => `${t.name} ${t.outcome === 'passed' ? '' : t.outcome}`));
        assert.deepEqual((await page.rows()).map((suite) => [suite.checked, ...suite.tests.map((t) => t.checked)]), checks,
            'the check boxes stay as they were');
    });
});

test('Stop during a hanging test ends the run and its worker at once, and Run works again', async () => {
    await withPage(faultyTests, async (page) => {
        await checkOnly(page, 'Hangs');
        for (let round = 0; round < 2; ++round) {
            await page.click('Run');
            await page.waitUntil(`${RunnerPage.row(0, faults.indexOf('Hangs'))}.textContent.endsWith('running')`,
                'the hanging test running');
            assert.equal(await page.focused(), 'Tests', 'the focus waits on the tree, not on the disabled Run');
            await page.click('Stop');
            // No waiting: the click has ended the run.
            assert.equal(await page.enabled('Run'), true);
            assert.equal(await page.enabled('Stop'), false);
            assert.equal(await page.focused(), 'Run', 'the focus goes back from the disabled Stop');
            assert.equal(await page.text('Report'), 'The run was stopped: 0 of the 1 chosen tests ran.');
            assert.equal((await page.rows())[0].tests[faults.indexOf('Hangs')].result, '');
            assert.equal(await page.waitForNoWorker(), 0, 'the hanging worker ended');
        }
    });
});

test('a test that traps or aborts ends its worker as an error, and the page runs the next test', async () => {
    await withPage(faultyTests, async (page) => {
        for (const fault of ['Traps', 'Aborts']) {
            await checkOnly(page, fault);
            await page.click('Run');
            await page.waitForRunEnd();
            assert.equal((await page.rows())[0].tests[faults.indexOf(fault)].result, 'error', fault);
            assert.ok((await page.text('Report')).includes(`Faults.${fault}: error\nThe test program crashed.`), fault);
            assert.equal((await page.bar()).look, 'failing');
            assert.equal(await page.waitForNoWorker(), 0, `the worker of ${fault} ended`);
        }
        await checkOnly(page, 'Passes');
        await page.click('Run');
        await page.waitForRunEnd();
        assert.equal((await page.bar()).look, 'passing');
    });
});

test('a click and Space on a partly checked suite check it and all its tests', async () => {
    await withPage(quenbyTests, async (page) => {
        const suiteChecks = async () => {
            const suite = (await page.rows())[0];
            return [suite.checked, ...suite.tests.map((t) => t.checked)];
        };
        const all = suites[0].tests.map(() => 'true');
        for (const how of ['click', 'space']) {
            await page.click(RunnerPage.box(0, 0));
            assert.deepEqual(await suiteChecks(), ['mixed', 'false', ...all.slice(1)]);
            const mixed = (await page.accessibleNodes()).find((node) => node.role === 'treeitem' && node.properties.checked === 'mixed');
            assert.ok(mixed?.name.startsWith(suites[0].name), 'the partly checked suite is exposed as mixed');
            if (how === 'click') {
                await page.click(RunnerPage.box(0));
            } else {
                await page.click(`${RunnerPage.row(0)}.querySelector('.name')`);
                await page.press('Space');
            }
            assert.deepEqual(await suiteChecks(), ['true', ...all], how);
        }
    });
});

test('the keyboard walks the controls as on the desktop and the accessibility tree names them', async () => {
    await withPage(quenbyTests, async (page) => {
        const nodes = await page.accessibleNodes();
        const named = (role, name) => nodes.find((node) => node.role === role && node.name === name);
        for (const [role, name] of [['tree', 'Tests'], ['button', 'Run'], ['button', 'Run All'], ['button', 'Run Failed'],
            ['button', 'Stop'], ['progressbar', 'Progress'], ['status', 'Counts'], ['textbox', 'Failures']]) {
            assert.ok(named(role, name), `${role} "${name}"`);
        }
        assert.equal(named('button', 'Stop').properties.disabled, true);
        assert.ok('valuemax' in named('progressbar', 'Progress').properties, 'the bar tells its value');
        const items = nodes.filter((node) => node.role === 'treeitem');
        assert.equal(items.length, suites.length + testCount);
        assert.deepEqual(items.filter((node) => node.properties.level === 1).map((node) => node.name),
            suites.map((suite) => suite.name));

        // The focus starts on the tree; Tab passes the disabled buttons, leaves the report, and Esc
        // closes nothing.
        assert.equal(await page.focused(), 'Tests');
        const walk = [];
        for (let step = 0; step < 4; ++step) {
            await page.press('Tab');
            walk.push(await page.focused());
        }
        assert.deepEqual(walk, ['Run', 'RunAll', 'Report', null]);
        await page.press('Tab', 8);
        assert.equal(await page.focused(), 'Report');
        await page.press('Escape');
        assert.equal(await page.focused(), 'Report');

        // Enter on Run All: the focus waits on the tree while the run lasts, then comes back.
        await page.press('Tab', 8);
        assert.equal(await page.focused(), 'RunAll');
        await page.press('Enter');
        assert.equal(await page.focused(), 'Tests');
        await page.waitForRunEnd();
        assert.equal(await page.focused(), 'RunAll');
        assert.equal((await page.bar()).look, 'passing');
    });
});

test("the site's two pages link each other, the calculator's while its window is open", async () => {
    const site = await serve(dirname(quenbyTests));
    const page = await openPage(browser, site.url);
    try {
        await page.until('document.querySelector("dialog[open]") !== null', "the calculator's window");
        await clickAt(page, 'document.querySelector(\'a[href="QuenbyTests.html"]\')');
        await page.until('document.getElementById("RunAll")?.disabled === false', 'the tests listed', 60000);
        await clickAt(page, 'document.querySelector(\'a[href="index.html"]\')');
        await page.until('document.querySelector("dialog[open]") !== null', "the calculator's window again");
    } finally {
        await page.close();
        await site.close();
    }
});
