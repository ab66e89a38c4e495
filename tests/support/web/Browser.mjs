// A small DevTools-protocol client for the web view's tests: serves a site folder on 127.0.0.1
// (a free port), starts Debian's headless Chromium with a fresh profile over
// --remote-debugging-pipe, and drives one page as a user does - the mouse at a control's box,
// typed text, keys - reading what the accessibility tree reads. No npm package; nothing is
// downloaded. CHROMIUM names the browser (default: chromium).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };

// Serves Root under the sub-path /site/ only: a page that works there works from any sub-path.
// Root may also name several folders ({ name: folder }), each served under /name/ (urls.name).
export function serve(root) {
    const sites = Object.fromEntries(Object.entries(typeof root === 'string' ? { site: root } : root)
        .map(([name, folder]) => [name, path.resolve(folder)]));
    const server = http.createServer((request, response) => {
        const [, name, ...rest] = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).split('/');
        const base = Object.hasOwn(sites, name) ? sites[name] : '';
        const file = base ? path.join(base, rest.join('/') || 'index.html') : '';
        if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((ready) => server.listen(0, '127.0.0.1', () => {
        const urls = Object.fromEntries(Object.keys(sites).map((name) => [name, `http://127.0.0.1:${server.address().port}/${name}/`]));
        ready({ url: urls.site, urls, close: () => new Promise((done) => server.close(done)) });
    }));
}

// Accessibility: false leaves the renderer's accessibility tree unmade until a client asks, as in
// a browser without a screen reader (the tests read the tree; a measurement of the start should
// not pay for it).
export async function launch({ accessibility = true } = {}) {
    const profile = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'quenby-chromium-'));
    const args = ['--headless=new', '--remote-debugging-pipe', '--no-first-run', '--no-default-browser-check',
        '--disable-gpu', '--disable-extensions', ...(accessibility ? ['--force-renderer-accessibility'] : []),
        '--hide-scrollbars', `--user-data-dir=${profile}`, 'about:blank'];
    // Chromium's sandbox refuses to start as root.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stderr.resume();
    const out = child.stdio[3];
    const input = child.stdio[4];
    let next = 1;
    let buffer = '';
    const pending = new Map();
    const listeners = [];
    input.on('data', (chunk) => {
        buffer += chunk.toString('utf8');
        let end;
        while ((end = buffer.indexOf('\0')) >= 0) {
            const message = JSON.parse(buffer.slice(0, end));
            buffer = buffer.slice(end + 1);
            if (message.id && pending.has(message.id)) {
                const { resolve, reject } = pending.get(message.id);
                pending.delete(message.id);
                if (message.error) reject(new Error(`${message.error.message} (${JSON.stringify(message.error)})`));
                else resolve(message.result);
            } else if (message.method) {
                for (const listener of listeners) listener(message);
            }
        }
    });
    const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
        const id = next++;
        pending.set(id, { resolve, reject });
        out.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    });
    const exited = new Promise((done) => child.once('exit', done));
    return {
        send,
        on: (listener) => listeners.push(listener),
        close: async () => {
            try { await send('Browser.close'); } catch { /* gone already */ }
            await Promise.race([exited, new Promise((done) => setTimeout(done, 5000))]);
            child.kill();
            fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        },
    };
}

// Modifier bits of Input.dispatchKeyEvent.
export const Alt = 1, Ctrl = 2, Shift = 8;

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// One page in a fresh browser context: its console, and input as a user gives it. First, when
// given, is a script the page runs before its own.
export async function openPage(browser, url, { locale, first } = {}) {
    const { browserContextId } = await browser.send('Target.createBrowserContext');
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const send = (method, params) => browser.send(method, params, sessionId);
    const console = [];
    browser.on((message) => {
        if (message.sessionId !== sessionId) return;
        if (message.method === 'Runtime.consoleAPICalled') {
            console.push({ type: message.params.type, text: message.params.args.map((a) => a.value ?? a.description).join(' ') });
        } else if (message.method === 'Runtime.exceptionThrown') {
            console.push({ type: 'exception', text: message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text });
        }
    });
    await send('Runtime.enable');
    await send('Page.enable');
    await send('Accessibility.enable');
    await send('Emulation.setDeviceMetricsOverride', { width: 800, height: 600, deviceScaleFactor: 1, mobile: false });
    if (locale) await send('Emulation.setLocaleOverride', { locale });
    if (first) await send('Page.addScriptToEvaluateOnNewDocument', { source: first });
    await send('Page.navigate', { url });

    const page = {
        send,
        console,
        async evaluate(expression) {
            const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
            if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
            return result.value;
        },
        // Waits until the expression is true (or returns a value), up to Ms.
        // A page still loading may not have what the expression reads: that counts as false.
        async until(expression, what, ms = 10000) {
            const end = Date.now() + ms;
            for (;;) {
                const value = await page.evaluate(expression).catch(() => false);
                if (value) return value;
                if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
                await sleep(20);
            }
        },
        // The accessibility tree's nodes, each with role, name and value; an ignored node (one a
        // screen reader skips, such as a plain <div>) is kept for its place among the others.
        async tree() {
            const { nodes } = await send('Accessibility.getFullAXTree', {});
            return nodes.map((node) => ({
                ignored: !!node.ignored,
                id: node.nodeId,
                parent: node.parentId,
                backend: node.backendDOMNodeId,
                role: node.role?.value,
                name: node.name?.value ?? '',
                value: node.value?.value,
                properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
            }));
        },
        // The box of the DOM node behind an accessibility node, in CSS pixels of the viewport.
        async box(backendNodeId) {
            const { model } = await send('DOM.getBoxModel', { backendNodeId });
            const [x1, y1, , , x3, y3] = model.border;
            return { x: (x1 + x3) / 2, y: (y1 + y3) / 2 };
        },
        async click(backendNodeId) {
            const { x, y } = await page.box(backendNodeId);
            for (const type of ['mousePressed', 'mouseReleased']) {
                await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
            }
        },
        // Text as typed; an empty text types nothing.
        async type(text) {
            if (text !== '') await send('Input.insertText', { text });
        },
        // A key as the keyboard sends it: down (with its text, for Enter and Space) and up.
        async press(key, modifiers = 0) {
            const keys = {
                Tab: { code: 'Tab', keyCode: 9 }, Enter: { code: 'Enter', keyCode: 13, text: '\r' },
                Space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' }, Escape: { code: 'Escape', keyCode: 27 },
                ArrowDown: { code: 'ArrowDown', keyCode: 40 }, ArrowUp: { code: 'ArrowUp', keyCode: 38 },
                Backspace: { code: 'Backspace', keyCode: 8 }, End: { code: 'End', keyCode: 35 }, Home: { code: 'Home', keyCode: 36 },
            };
            // Any other key is one character: a letter, with Ctrl+A and the like.
            const k = keys[key] ?? { code: `Key${key.toUpperCase()}`, keyCode: key.toUpperCase().charCodeAt(0),
                text: modifiers ? undefined : key };
            const common = { key: k.key ?? key, code: k.code, windowsVirtualKeyCode: k.keyCode, nativeVirtualKeyCode: k.keyCode, modifiers };
            await send('Input.dispatchKeyEvent', { type: k.text ? 'keyDown' : 'rawKeyDown', text: k.text, ...common });
            await send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
        },
        async screenshot(file) {
            const { data } = await send('Page.captureScreenshot', { format: 'png' });
            fs.writeFileSync(file, Buffer.from(data, 'base64'));
        },
        close: () => browser.send('Target.disposeBrowserContext', { browserContextId }),
    };
    return page;
}
