// The page's worker: the solvers in a module of their own (zinkysolver.js/.wasm), so that no par and
// no hint's search holds up the page. A request (bytes) in, the lines (32-bit numbers) out: each
// better one as the search finds it, then the final one; one request at a time in the order the
// page sends them. The page stops a solve nobody wants by ending the worker.
"use strict";

const waiting = [];
let ready = false;
let solving = 0;

// The module tells each better line on the way, while its solve still runs.
self.postLineTold = (line) => postMessage({ ticket: solving, line, final: false }, [line.buffer]);

function solve({ ticket, request }) {
  solving = ticket;
  const pointer = Module._malloc(request.length);
  Module.HEAPU8.set(request, pointer);
  const count = Module._zp_solve(pointer, request.length);
  Module._free(pointer);
  const line = count < 0 ? new Int32Array(0) : Module.HEAP32.slice(Module._zp_line() >> 2, (Module._zp_line() >> 2) + count);
  postMessage({ ticket, line, final: true }, [line.buffer]);
}

var Module = {
  onRuntimeInitialized() {
    ready = true;
    waiting.splice(0).forEach(solve);
  },
};
self.onmessage = (e) => (ready ? solve(e.data) : waiting.push(e.data));
importScripts("zinkysolver.js");
