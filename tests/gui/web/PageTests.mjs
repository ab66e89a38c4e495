// The web view's tests: Quenby's page in headless Chromium, used as a user uses it - the mouse at
// a control's box, typed text, keys - and read as a screen reader reads it, from the
// accessibility tree. Run by ctest WebPageTests with node's own test runner; the environment
// names the site folders and the browser. The calculations by hand and the spoken names are the
// rows every view's tests read (tests/support/*.tsv).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { Ctrl, launch, openPage, serve, Shift, sleep } from '../../support/web/Browser.mjs';

// The rows of a tab-separated file of tests/support, as objects named by its header line.
function tabSeparated(name) {
    const lines = fs.readFileSync(new URL(`../../support/${name}`, import.meta.url), 'utf8')
        .split('\n').filter((line) => line !== '' && !line.startsWith('#'));
    const fields = lines[0].split('\t');
    return lines.slice(1).map((line) => Object.fromEntries(line.split('\t').map((text, at) => [fields[at], text])));
}
const rows = tabSeparated('calculations-by-hand.tsv');
const spoken = Object.fromEntries(tabSeparated('spoken-names.tsv').map((row) => [row.control, row.name]));

let browser;
let site;
let failingSite;
before(async () => {
    browser = await launch();
    site = await serve(process.env.QUENBY_SITE);
    failingSite = await serve(process.env.QUENBY_FAILING_SITE);
});
after(async () => {
    await browser?.close();
    await site?.close();
    await failingSite?.close();
});

const ready = `(() => { const w = [...document.querySelectorAll('dialog[open]')].pop();
    return !!w && w.querySelector('select').options.length === 4; })()`;

// A fresh page of the site, once its window is ready (a window of the failing site has no
// presenter to fill its list).
async function start({ url = site.url, locale, first } = {}) {
    const page = await openPage(browser, url, { locale, first });
    await page.until(url === site.url ? ready : `!!document.querySelector('dialog[open]')`, 'the calculator window');
    return page;
}

// The controls of the window that takes input, by name, as the accessibility tree has them:
// the nodes of the windows below are out of it.
async function controls(page) {
    const tree = await page.tree();
    const windows = tree.filter((node) => !node.ignored && (node.role === 'dialog' || node.role === 'alertdialog'));
    assert.equal(windows.length, 1, `one window takes input, not ${windows.map((w) => w.name)}`);
    const inside = new Set([windows[0].id]);
    const result = { window: windows[0] };
    for (const node of tree) {
        if (inside.has(node.parent)) {
            inside.add(node.id);
            if (!node.ignored && node.name && !(node.name in result)) result[node.name] = node;
        }
    }
    result.all = tree.filter((node) => !node.ignored && inside.has(node.id));
    return result;
}

// The link from the calculator's page to its tests' page, which the main window's Tab round takes in.
const testsLink = 'QuenbyTests, the tests of this calculator';
const focusedName = (page) => page.evaluate(`document.activeElement.getAttribute('aria-label')
    || document.activeElement.textContent`);

// Replaces a box's text as a user does: the mouse into the box, select all, type.
async function typeInto(page, node, text) {
    await page.click(node.backend);
    await page.press('a', Ctrl);
    await page.press('Backspace');
    await page.type(text);
}

// Chooses the operator with the keyboard, from the second operand (the list follows it).
async function choose(page, shown) {
    const c = await controls(page);
    await page.click(c[spoken.EditSecondOp].backend);
    await page.press('Tab');
    await page.press('Home');
    for (let i = 0; i < 4 && (await controls(page)).Operator.value !== shown; ++i) await page.press('ArrowDown');
    assert.equal((await controls(page)).Operator.value, shown);
}

async function calculate(page, first, operator, second) {
    let c = await controls(page);
    await typeInto(page, c[spoken.EditFirstOp], first);
    c = await controls(page);
    await typeInto(page, c[spoken.EditSecondOp], second);
    await choose(page, operator);
    await page.click((await controls(page))[spoken.Button1].backend);
    await sleep(30);
}

const result = async (page) => (await controls(page)).Result.value ?? '';
const errorLine = async (page) => (await controls(page)).Error;

describe('the calculator window', () => {
    test('is named as on the desktop, starts with zeros, Add, no error line and the focus in the first operand, its text selected', async () => {
        const page = await start();
        const c = await controls(page);
        assert.equal(c.window.role, 'dialog');
        assert.equal(c.window.name, 'Quenby');
        const roles = { EditFirstOp: 'textbox', EditSecondOp: 'textbox', ComboOperators: 'combobox', Button1: 'button',
            EditResult: 'textbox', Button2: 'button' };
        for (const [control, role] of Object.entries(roles)) {
            assert.equal(c[spoken[control]]?.role, role, `${control} is a ${role} named ${spoken[control]}`);
        }
        assert.equal(c.Close?.role, 'button');
        assert.equal(c[spoken.EditFirstOp].value, '0');
        assert.equal(c[spoken.EditSecondOp].value, '0');
        assert.equal(c.Operator.value, 'Add');
        assert.equal(c.Result.properties.readonly, true);
        assert.equal(c.Error, undefined, 'the error line is hidden');
        assert.equal(await focusedName(page), spoken.EditFirstOp);
        assert.equal(await page.evaluate('document.title'), 'Quenby');
        await page.type('42');
        assert.equal((await controls(page))[spoken.EditFirstOp].value, '42', 'the first operand starts selected');
        await page.close();
    });

    test('computes the calculations by hand of every view', async () => {
        const page = await start();
        for (const row of rows) {
            await calculate(page, '1', 'Add', '1');
            assert.equal(await result(page), '2');
            await calculate(page, row.first, row.operator, row.second);
            assert.equal(await result(page), row.result || '2', row.name);
            const error = await errorLine(page);
            assert.equal(error?.value, row.error || undefined, row.name);
        }
        await page.close();
    });

    test('hands the presenter every code unit as typed', async () => {
        const page = await start();
        // A combining accent, a no-break space, blanks: no normalisation, no trimming.
        const text = ' 1\u0301\u00a0x ';
        await typeInto(page, (await controls(page))[spoken.EditFirstOp], text);
        await page.click((await controls(page))[spoken.Button1].backend);
        await sleep(30);
        assert.equal((await errorLine(page)).value, `Error: ''${text}'' is not a valid integer value`);
        // A lone surrogate, which the protocol's UTF-8 cannot carry: put into the box and compared
        // by the page itself.
        await page.evaluate(`document.querySelector('dialog[open] [data-name=EditFirstOp]').value = '\\ud8001'`);
        await page.click((await controls(page))[spoken.Button1].backend);
        await sleep(30);
        assert.ok(await page.evaluate(`document.querySelector('dialog[open] [data-name=EditError]').value
            === "Error: ''\\ud8001'' is not a valid integer value"`), 'a lone surrogate crosses unchanged');
        await page.close();
    });

    test('announces the error line when a failed calculation shows it, and keeps the result', async () => {
        const page = await start();
        await calculate(page, '6', 'Div', '3');
        await calculate(page, '1', 'Div', '0');
        const c = await controls(page);
        assert.equal(c.Result.value, '2.00');
        assert.equal(c.Error.value, 'Error: Div by 0');
        const alert = c.all.find((node) => node.role === 'alert');
        const said = c.all.filter((node) => node.parent === alert.id).map((node) => node.name).join('');
        assert.equal(said, 'Error: Div by 0');
        await calculate(page, '6', 'Div', '3');
        assert.equal(await errorLine(page), undefined, 'a success hides the error line');
        await page.close();
    });

    // The page reads the separator once its first window is painted; a page that is never
    // painted (its frames never come, as in a tab in the background) leaves it to the program.
    const neverPainted = 'window.requestAnimationFrame = () => 0;';
    for (const [locale, quotient, first] of [['de-DE', '2,50'], ['en-US', '2.50'], ['de-DE', '2,50', neverPainted]]) {
        test(`writes the quotient with the browser's decimal separator (${locale}${first ? ', the page never painted' : ''})`, async () => {
            const page = await start({ locale, first });
            await calculate(page, '10', 'Div', '4');
            assert.equal(await result(page), quotient);
            assert.equal(await page.evaluate('typeof QuenbyDecimalSeparator'), first ? 'undefined' : 'number');
            await page.close();
        });
    }
});

describe('the keyboard', () => {
    test('goes through the controls in the designed order, the second operand before the operator list', async () => {
        const page = await start();
        await calculate(page, '1', 'Div', '0');
        await page.click((await controls(page))[spoken.EditFirstOp].backend);
        const order = [];
        for (let i = 0; i < 9; ++i) {
            order.push(await focusedName(page));
            await page.press('Tab');
        }
        const designed = ['EditFirstOp', 'EditSecondOp', 'ComboOperators', 'Button1', 'EditResult', 'EditError', 'Button2'];
        assert.deepEqual(order, [...designed.map((control) => spoken[control]), 'Close', testsLink]);
        assert.equal(await focusedName(page), spoken.EditFirstOp, 'Tab goes round the window and the page\'s link');
        await page.press('Tab', Shift);
        assert.equal(await focusedName(page), testsLink, 'Shift+Tab goes round them backwards');
        await page.press('Tab', Shift);
        assert.equal(await focusedName(page), 'Close');
        await page.close();
    });

    test('Tab and Shift+Tab into a box select its text, so that typing replaces it', async () => {
        const page = await start();
        await page.type('7');
        await page.press('Tab');
        await page.type('2');
        await page.press('Tab', Shift);
        await page.type('8');
        const c = await controls(page);
        assert.deepEqual([c[spoken.EditFirstOp].value, c[spoken.EditSecondOp].value], ['8', '2']);
        await page.close();
    });

    test('Space and Enter press the focused button; Enter and Esc in a box do nothing', async () => {
        const page = await start();
        for (const key of ['Enter', 'Escape']) {
            await page.press(key);
            assert.equal(await result(page), '', `${key} in the first operand`);
        }
        assert.equal(await page.evaluate('document.querySelectorAll("dialog[open]").length'), 1, 'Esc closed no window');
        for (const [key, sum] of [['Space', '3'], ['Enter', '5']]) {
            await typeInto(page, (await controls(page))[spoken.EditFirstOp], sum === '3' ? '1' : '3');
            await typeInto(page, (await controls(page))[spoken.EditSecondOp], '2');
            await page.press('Tab');
            await page.press('Tab');
            assert.equal(await focusedName(page), spoken.Button1);
            await page.press(key);
            await sleep(30);
            assert.equal(await result(page), sum, key);
        }
        await page.close();
    });
});

describe('further triads', () => {
    test('nest three deep, the ones below inert and offset, close in order and end the program with no leak', async () => {
        const page = await start();
        const places = [];
        for (let depth = 1; depth <= 3; ++depth) {
            places.push(await page.evaluate('[...document.querySelectorAll("dialog[open]")].pop().getBoundingClientRect().toJSON()'));
            await page.click((await controls(page))[spoken.Button2].backend);
            await page.until(`document.querySelectorAll('dialog[open]').length === ${depth + 1} && ${ready}`, 'a further window');
            assert.equal(await focusedName(page), spoken.EditFirstOp, 'the focus starts in the first operand');
            assert.ok(await page.evaluate('document.activeElement.selectionEnd - document.activeElement.selectionStart === 1'),
                'its text selected');
            await page.press('Tab', Shift);
            assert.equal(await focusedName(page), 'Close', "a further window's Tab round leaves the page's link out");
            assert.equal((await controls(page)).window.name, 'Quenby');
        }
        places.push(await page.evaluate('[...document.querySelectorAll("dialog[open]")].pop().getBoundingClientRect().toJSON()'));
        for (let i = 1; i < places.length; ++i) {
            assert.ok(places[i].left > places[i - 1].left && places[i].top > places[i - 1].top, 'each opens offset from its opener');
        }
        // The newest window computes; a click on the main window's button that calculates, under the
        // stack's edge, reaches nothing.
        await calculate(page, '7', 'Mul', '6');
        assert.equal(await result(page), '42');
        const mainButton = await page.evaluate(`(() => { const r = document.querySelector('dialog [data-name=Button1]')
            .getBoundingClientRect(); return { x: r.left + 4, y: r.top + 4 }; })()`);
        for (const type of ['mousePressed', 'mouseReleased']) {
            await page.send('Input.dispatchMouseEvent', { type, ...mainButton, button: 'left', clickCount: 1 });
        }
        await page.press('Escape');
        assert.equal(await page.evaluate('document.querySelectorAll("dialog[open]").length'), 4);
        assert.equal(await page.evaluate('[...document.querySelectorAll("dialog[open]")].filter((d) => d.inert).length'), 3);
        for (let open = 4; open >= 1; --open) {
            await page.click((await controls(page)).Close.backend);
            await page.until(`document.querySelectorAll('dialog[open]').length === ${open - 1}`, 'the window to close');
            if (open > 1) {
                assert.equal(await focusedName(page), spoken.Button2, "the focus comes back to the opener's button");
                assert.equal(await result(page), '', 'the window below computed nothing');
            }
        }
        await page.until(`!document.getElementById('Ended').hidden`, 'the page to say the program has ended');
        assert.equal(await page.evaluate('document.querySelectorAll("dialog").length'), 0, 'every window is gone');
        assert.deepEqual(page.console, [], 'nothing on the console: no leak reported');
        await page.close();
    });
});

describe('failures', () => {
    test('a failure that escapes a click is shown in the error box, modally, and the window stays usable', async () => {
        const page = await start({ url: failingSite.url });
        for (const [button, message] of [[spoken.Button1, 'not a calculation failure'],
            [spoken.Button2, 'Cannot open \u00abanother\u00bb']]) {
            await page.click((await controls(page))[button].backend);
            await page.until(`!!document.querySelector('dialog.ErrorBox[open]')`, 'the error box');
            const box = await controls(page);
            assert.equal(box.window.role, 'alertdialog');
            assert.equal(box.window.name, 'Quenby');
            assert.ok(box.all.some((node) => node.name === message), `the box says ${message}`);
            assert.equal(await focusedName(page), 'OK');
            await page.press('Escape');
            assert.ok(await page.evaluate(`!!document.querySelector('dialog.ErrorBox[open]')`), 'Esc closes no box');
            await page.press('Enter');
            await page.until(`!document.querySelector('dialog.ErrorBox')`, 'the error box to close');
            assert.equal(await focusedName(page), button);
        }
        assert.deepEqual(page.console, []);
        await page.close();
    });

    test('the page says so when the program cannot start', async () => {
        // A site folder without one of its files.
        for (const [gone, said] of [['Quenby.wasm', /Quenby stopped/], ['Quenby.js', /Quenby\.js could not be loaded/]]) {
            const broken = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'quenby-site-'));
            try {
                for (const file of ['index.html', 'Quenby.js', 'Quenby.wasm'].filter((file) => file !== gone)) {
                    fs.copyFileSync(path.join(process.env.QUENBY_SITE, file), path.join(broken, file));
                }
                const server = await serve(broken);
                const missing = await openPage(browser, server.url);
                await missing.until(`!document.getElementById('Failed').hidden`, `the message of a missing ${gone}`);
                assert.match(await missing.evaluate(`document.getElementById('Failed').textContent`), said, `without ${gone}`);
                await missing.close();
                await server.close();
            } finally {
                fs.rmSync(broken, { recursive: true, force: true });
            }
        }
        const noWasm = await openPage(browser, 'about:blank');
        await noWasm.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete globalThis.WebAssembly;' });
        await noWasm.send('Page.navigate', { url: site.url });
        await noWasm.until(`!document.getElementById('Failed').hidden`, 'the message of a browser without WebAssembly');
        assert.match(await noWasm.evaluate(`document.getElementById('Failed').textContent`), /cannot run WebAssembly/);
        await noWasm.close();
    });
});

describe('the screenshot', () => {
    test('of a calculation, for docs/', async () => {
        const page = await start();
        await calculate(page, '10', 'Div', '3');
        await page.click((await controls(page))[spoken.EditFirstOp].backend);
        await page.send('Emulation.setDeviceMetricsOverride', { width: 408, height: 212, deviceScaleFactor: 1, mobile: false });
        await sleep(100);
        await page.screenshot(process.env.QUENBY_SCREENSHOT);
        await page.close();
    });
});
