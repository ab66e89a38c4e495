// The runner page's controls for TGUITestRunner (GUITestRunner.h), an emscripten JavaScript
// library. Each quenby_runner_ function shows what the view hands it; the page's handlers only
// forward the user's commands to the view's exports. The tree of tests is the one control the
// browser has no element for: a WAI-ARIA tree, one tab stop whose items the arrow keys walk,
// each a check box (aria-checked, "mixed" for a partly checked suite) that a click on its box or
// the space bar asks the presenter to toggle.
mergeInto(LibraryManager.library, {
    $QuenbyRunner: {
        // Per suite: its row and its tests' rows.
        suites: [],
        text: (pointer, length) => {
            const units = HEAPU16.subarray(pointer >> 1, (pointer >> 1) + length);
            let text = '';
            for (let i = 0; i < units.length; i += 4096) {
                text += String.fromCharCode.apply(null, units.subarray(i, i + 4096));
            }
            return text;
        },
        tree: () => document.getElementById('Tests'),
        // The rows a user can reach: every suite, and the tests of each expanded suite.
        visibleRows: () => Array.from(QuenbyRunner.tree().querySelectorAll('[role=treeitem]:not([hidden])')),
        row: (suite, test) => (test < 0 ? QuenbyRunner.suites[suite].row : QuenbyRunner.suites[suite].tests[test]),
        makeRow: (level, name) => {
            const row = document.createElement('div');
            row.setAttribute('role', 'treeitem');
            row.setAttribute('aria-level', String(level));
            row.setAttribute('aria-checked', 'false');
            row.tabIndex = -1;
            row.innerHTML = '<span class="check"></span><span class="name"></span><span class="result"></span>';
            row.querySelector('.name').textContent = name;
            QuenbyRunner.tree().appendChild(row);
            return row;
        },
        // The tree's one tab stop is its current row, or the tree itself while it is empty.
        makeCurrent: (row) => {
            for (const other of QuenbyRunner.tree().querySelectorAll('[role=treeitem]')) {
                other.tabIndex = other === row ? 0 : -1;
            }
            QuenbyRunner.tree().removeAttribute('tabindex');
        },
        moveTo: (row) => {
            QuenbyRunner.makeCurrent(row);
            row.focus();
        },
        current: () => QuenbyRunner.tree().querySelector('[role=treeitem][tabindex="0"]'),
        place: (row) => {
            for (let s = 0; s < QuenbyRunner.suites.length; ++s) {
                const suite = QuenbyRunner.suites[s];
                if (suite.row === row) {
                    return [s, -1];
                }
                const test = suite.tests.indexOf(row);
                if (test >= 0) {
                    return [s, test];
                }
            }
            return null;
        },
        expand: (suite, expanded) => {
            const entry = QuenbyRunner.suites[suite];
            entry.row.setAttribute('aria-expanded', String(expanded));
            for (const test of entry.tests) {
                test.hidden = !expanded;
            }
        },
    },

    quenby_runner_bind__deps: ['$QuenbyRunner'],
    quenby_runner_bind: function(runner) {
        const commands = {
            Run: _quenby_runner_run,
            RunAll: _quenby_runner_run_all,
            RunFailed: _quenby_runner_run_failed,
            Stop: _quenby_runner_stop,
        };
        for (const [id, command] of Object.entries(commands)) {
            document.getElementById(id).addEventListener('click', () => command(runner));
        }
        const tree = QuenbyRunner.tree();
        const toggle = (row) => {
            const place = QuenbyRunner.place(row);
            if (place !== null) {
                _quenby_runner_toggle(runner, place[0], place[1]);
            }
        };
        tree.addEventListener('mousedown', (event) => {
            const row = event.target.closest('[role=treeitem]');
            if (row !== null) {
                event.preventDefault();
                QuenbyRunner.moveTo(row);
            }
        });
        tree.addEventListener('click', (event) => {
            if (event.target.classList.contains('check')) {
                toggle(event.target.closest('[role=treeitem]'));
            }
        });
        tree.addEventListener('keydown', (event) => {
            const row = event.target.closest('[role=treeitem]');
            if (row === null) {
                return;
            }
            const rows = QuenbyRunner.visibleRows();
            const at = rows.indexOf(row);
            const place = QuenbyRunner.place(row);
            const isSuite = place[1] < 0;
            const expanded = row.getAttribute('aria-expanded') === 'true';
            let next = null;
            switch (event.key) {
            case ' ':
                toggle(row);
                break;
            case 'ArrowDown':
                next = rows[Math.min(at + 1, rows.length - 1)];
                break;
            case 'ArrowUp':
                next = rows[Math.max(at - 1, 0)];
                break;
            case 'Home':
                next = rows[0];
                break;
            case 'End':
                next = rows[rows.length - 1];
                break;
            case 'ArrowRight':
                if (isSuite && !expanded) {
                    QuenbyRunner.expand(place[0], true);
                } else if (isSuite && QuenbyRunner.suites[place[0]].tests.length > 0) {
                    next = QuenbyRunner.suites[place[0]].tests[0];
                }
                break;
            case 'ArrowLeft':
                if (isSuite && expanded) {
                    QuenbyRunner.expand(place[0], false);
                } else if (!isSuite) {
                    next = QuenbyRunner.suites[place[0]].row;
                }
                break;
            default:
                return;
            }
            event.preventDefault();
            if (next !== null && next !== undefined) {
                QuenbyRunner.moveTo(next);
            }
        });
        tree.focus();
    },

    quenby_runner_clear_tree__deps: ['$QuenbyRunner'],
    quenby_runner_clear_tree: function() {
        const tree = QuenbyRunner.tree();
        const hadFocus = tree.contains(document.activeElement);
        for (const row of tree.querySelectorAll('[role=treeitem]')) {
            row.remove();
        }
        QuenbyRunner.suites = [];
        tree.tabIndex = 0;
        if (hadFocus) {
            tree.focus();
        }
    },

    quenby_runner_add_suite__deps: ['$QuenbyRunner'],
    quenby_runner_add_suite: function(name, length) {
        const row = QuenbyRunner.makeRow(1, QuenbyRunner.text(name, length));
        row.setAttribute('aria-expanded', 'true');
        QuenbyRunner.suites.push({row: row, tests: []});
        if (QuenbyRunner.suites.length === 1) {
            const hadFocus = document.activeElement === QuenbyRunner.tree();
            QuenbyRunner.makeCurrent(row);
            if (hadFocus) {
                row.focus();
            }
        }
    },

    quenby_runner_add_test__deps: ['$QuenbyRunner'],
    quenby_runner_add_test: function(suite, name, length) {
        QuenbyRunner.suites[suite].tests.push(QuenbyRunner.makeRow(2, QuenbyRunner.text(name, length)));
    },

    quenby_runner_show_check__deps: ['$QuenbyRunner'],
    quenby_runner_show_check: function(suite, test, check) {
        QuenbyRunner.row(suite, test).setAttribute('aria-checked', UTF8ToString(check));
    },

    quenby_runner_show_result__deps: ['$QuenbyRunner'],
    quenby_runner_show_result: function(suite, test, text, length, look) {
        const result = QuenbyRunner.row(suite, test).querySelector('.result');
        result.textContent = QuenbyRunner.text(text, length);
        result.className = ('result ' + UTF8ToString(look)).trim();
    },

    quenby_runner_show_progress: function(value, maximum, look) {
        const bar = document.getElementById('Progress');
        bar.setAttribute('aria-valuemax', String(maximum));
        bar.setAttribute('aria-valuenow', String(value));
        bar.className = UTF8ToString(look);
        bar.firstElementChild.style.width = (100 * value / maximum) + '%';
    },

    quenby_runner_show_text__deps: ['$QuenbyRunner'],
    quenby_runner_show_text: function(control, text, length) {
        const element = document.getElementById(UTF8ToString(control));
        const value = QuenbyRunner.text(text, length);
        if ('value' in element) {
            element.value = value;
        } else {
            element.textContent = value;
        }
    },

    quenby_runner_enable: function(control, enabled) {
        document.getElementById(UTF8ToString(control)).disabled = !enabled;
    },

    quenby_runner_has_focus: function(control) {
        const element = document.getElementById(UTF8ToString(control));
        return element.contains(document.activeElement) ? 1 : 0;
    },

    quenby_runner_focus__deps: ['$QuenbyRunner'],
    quenby_runner_focus: function(control) {
        const id = UTF8ToString(control);
        const target = id === 'Tests' ? (QuenbyRunner.current() || QuenbyRunner.tree()) : document.getElementById(id);
        target.focus();
    },
});
