// The page side of TWorkerChild (WorkerChild.h), an emscripten JavaScript library: each child is a
// Web Worker running the program's own script, whose messages ChildWorker.pre.js posts - a piece
// of standard output, the exit code, or a crash. An ended worker is terminated and forgotten, so
// nothing it posted before is handed on.
mergeInto(LibraryManager.library, {
    // The live workers by number (a plain object: a library's objects are written out as text).
    $QuenbyWorkers: {next: 1, live: {}},

    quenby_worker_start__deps: ['$QuenbyWorkers', 'malloc', 'free', 'quenby_worker_end'],
    quenby_worker_start: function(child, program, argumentsPointer, argumentsLength) {
        const args = new TextDecoder().decode(HEAPU8.subarray(argumentsPointer, argumentsPointer + argumentsLength))
            .split('\0').slice(0, -1);
        const id = QuenbyWorkers.next++;
        const worker = new Worker(UTF8ToString(program), {name: JSON.stringify(args)});
        QuenbyWorkers.live[id] = worker;
        worker.onmessage = (event) => {
            if (!(id in QuenbyWorkers.live)) {
                return;
            }
            const message = event.data;
            if (message.output !== undefined) {
                const bytes = _malloc(Math.max(message.output.length, 1));
                HEAPU8.set(message.output, bytes);
                _quenby_worker_output(child, bytes, message.output.length);
                _free(bytes);
            } else if (message.exit !== undefined) {
                _quenby_worker_exited(child, message.exit);
            } else if (message.crash) {
                _quenby_worker_crashed(child);
            }
        };
        // The script could not be loaded, or it failed where its own handlers did not see it.
        worker.onerror = (event) => {
            event.preventDefault();
            if (id in QuenbyWorkers.live) {
                _quenby_worker_crashed(child);
            }
        };
        return id;
    },

    quenby_worker_end__deps: ['$QuenbyWorkers'],
    quenby_worker_end: function(id) {
        const worker = QuenbyWorkers.live[id];
        if (worker !== undefined) {
            worker.terminate();
            delete QuenbyWorkers.live[id];
        }
    },

    // The worker side: the program's main has answered Code (ChildWorker.pre.js). Started
    // elsewhere (under node, say), a child run only writes its lines.
    quenby_child_ended: function(code) {
        if (ENVIRONMENT_IS_WORKER) {
            postMessage({exit: code});
        }
    },
});
