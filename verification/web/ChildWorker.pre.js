// Run before emscripten's own start-up code of a program with a runner page. In the page, the
// program knows its script's address as argv[0], to start it again as a child. In a Web Worker
// (a child started by TWorkerChild), the program is that child: its arguments are the worker's
// name, each line it writes on standard output is posted to the page as UTF-8 as it is written,
// and a trap, an abort or a failure to load is posted as a crash.
if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
    Module['arguments'] = JSON.parse(self.name);
    Module['thisProgram'] = self.location.href;
    const encoder = new TextEncoder();
    Module['print'] = (line) => postMessage({output: encoder.encode(line + '\n')});
    const crashed = () => postMessage({crash: true});
    self.addEventListener('error', crashed);
    self.addEventListener('unhandledrejection', crashed);
} else if (typeof document !== 'undefined' && document.currentScript) {
    Module['thisProgram'] = document.currentScript.src;
}
