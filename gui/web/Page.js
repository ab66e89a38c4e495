// The page's side of the web view: emscripten puts this before the program's own code. It keeps
// the elements the program holds (by number), copies text both ways as UTF-16 code units, queues
// the commands the page's event handlers raise, and stacks the modal windows. It decides nothing:
// the loop in the program that waits takes each command and runs its handler.
var QuenbyDecimalSeparator;
var QuenbyPage = {
    elements: [null],
    commands: [],
    wake: null,
    separatorAsked: false,
    // The windows shown, the newest last, each with what had the focus before it.
    shown: [],

    hold: function(element) {
        QuenbyPage.elements.push(element);
        return QuenbyPage.elements.length - 1;
    },
    release: function(handle) { QuenbyPage.elements[handle] = null; },
    // The element inside that one named so in its template; 0 when there is none.
    find: function(handle, name) {
        var found = QuenbyPage.get(handle).querySelector('[data-name="' + name + '"]');
        return found ? QuenbyPage.hold(found) : 0;
    },
    get: function(handle) { return QuenbyPage.elements[handle]; },

    // A copy of the template of that id, added to the page.
    instantiate: function(id) {
        var root = document.getElementById(id).content.firstElementChild.cloneNode(true);
        document.body.appendChild(root);
        return QuenbyPage.hold(root);
    },

    // JavaScript strings are UTF-16 already: code units pass one by one, none changed or dropped.
    text: function(pointer, length) {
        var units = HEAPU16.subarray(pointer >> 1, (pointer >> 1) + length);
        var text = '';
        for (var at = 0; at < units.length; at += 4096) {
            text += String.fromCharCode.apply(null, units.subarray(at, at + 4096));
        }
        return text;
    },
    copy: function(text, pointer) {
        for (var at = 0; at < text.length; ++at) {
            HEAPU16[(pointer >> 1) + at] = text.charCodeAt(at);
        }
    },

    // The page's event handlers do only this; the innermost loop of the program takes it.
    queue: function(command) {
        QuenbyPage.commands.push(command);
        if (QuenbyPage.wake) {
            var wake = QuenbyPage.wake;
            QuenbyPage.wake = null;
            wake();
        }
    },
    next: function() {
        if (QuenbyPage.commands.length) {
            return Promise.resolve(QuenbyPage.commands.shift());
        }
        QuenbyPage.readSeparatorOnceShown();
        return new Promise(function(resolve) {
            QuenbyPage.wake = function() { resolve(QuenbyPage.commands.shift()); };
        });
    },
    // The program first waits for a command once its first window shows. A browser's first use
    // of Intl takes some milliseconds (tables it builds for each page), so the decimal separator
    // is read after that window is painted rather than before it shows; the program takes it from
    // here (runtime/PlatformWeb.cpp), or reads it itself for a quotient written before then.
    readSeparatorOnceShown: function() {
        if (QuenbyPage.separatorAsked) {
            return;
        }
        QuenbyPage.separatorAsked = true;
        requestAnimationFrame(function() {
            setTimeout(function() {
                try {
                    var part = new Intl.NumberFormat().formatToParts(0.5).find(function(p) { return p.type === 'decimal'; });
                    QuenbyDecimalSeparator = part && part.value.length === 1 ? part.value.charCodeAt(0) : 0;
                } catch (failure) {
                    QuenbyDecimalSeparator = 0;
                }
            });
        });
    },
    listen: function(handle, event, command) {
        QuenbyPage.get(handle).addEventListener(event, function() { QuenbyPage.queue(command); });
    },

    // A window over the newest one shown, down and right of it by the height of its title bar
    // (kept in the page) so that the stack shows; the one below takes no input and leaves the
    // accessibility tree until this one closes, and the focus goes back to where it was. A modal
    // one leaves the rest of the page inert too.
    show: function(handle, focus, modal) {
        var window = QuenbyPage.get(handle);
        var below = QuenbyPage.shown.length ? QuenbyPage.shown[QuenbyPage.shown.length - 1] : null;
        QuenbyPage.shown.push({window: window, focused: document.activeElement, modal: modal});
        if (modal) {
            window.showModal();
        } else {
            window.show();
        }
        if (below) {
            var place = below.window.getBoundingClientRect();
            var step = below.window.querySelector('.TitleBar').offsetHeight;
            var size = window.getBoundingClientRect();
            window.style.left = Math.max(0, Math.min(place.left + step, innerWidth - size.width)) + 'px';
            window.style.top = Math.max(0, Math.min(place.top + step, innerHeight - size.height)) + 'px';
            below.window.inert = true;
        }
        QuenbyPage.focus(QuenbyPage.get(focus));
    },
    // The focus into a control as a dialog's keys give it on the desktop: a box's text selected.
    focus: function(control) {
        control.focus();
        if (control.select) {
            control.select();
        }
    },
    hide: function(handle) {
        var window = QuenbyPage.get(handle);
        var at = QuenbyPage.shown.findIndex(function(entry) { return entry.window === window; });
        if (at < 0) {
            return;
        }
        var entry = QuenbyPage.shown.splice(at, 1)[0];
        window.close();
        if (at > 0 && at === QuenbyPage.shown.length) {
            QuenbyPage.shown[at - 1].window.inert = false;
        }
        if (entry.focused && entry.focused.focus) {
            entry.focused.focus();
        }
    },

    // The program's main has returned: the page says so and offers to start it again.
    ended: function() {
        var ended = document.getElementById('Ended');
        ended.hidden = false;
        ended.querySelector('button').focus();
    },
};

// Esc closes no window, as on the desktop: a dialog would close on it, and Chromium's cancel
// event cannot always be refused, so the key stops before any dialog sees it.
document.addEventListener('keydown', function(key) {
    if (key.key === 'Escape') {
        key.preventDefault();
        key.stopPropagation();
    }
}, true);
document.addEventListener('cancel', function(happened) { happened.preventDefault(); }, true);

// Tab and Shift+Tab go round the controls of the window that takes input, as a dialog's do on the
// desktop, instead of leaving for the browser's own controls. Round the main window they also
// reach the page's links (the tests' page), which a modal window leaves inert.
document.addEventListener('keydown', function(key) {
    var top = QuenbyPage.shown.length ? QuenbyPage.shown[QuenbyPage.shown.length - 1] : null;
    if (key.key !== 'Tab' || !top) {
        return;
    }
    var stops = Array.prototype.filter.call(top.window.querySelectorAll('input, select, button'), function(control) {
        return !control.disabled && control.getClientRects().length > 0;
    });
    if (!top.modal) {
        stops = stops.concat(Array.prototype.slice.call(document.querySelectorAll('.SiteLink a')));
    }
    var at = stops.indexOf(document.activeElement);
    if (at < 0) {
        return;
    }
    key.preventDefault();
    QuenbyPage.focus(stops[(at + (key.shiftKey ? stops.length - 1 : 1)) % stops.length]);
}, true);
