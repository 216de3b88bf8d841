// The page's worker: the solvers in a module of their own (zinkysolver.js/.wasm), so that no par and
// no hint's search holds up the page. A request (bytes) in, the line (32-bit numbers) out, one at a
// time in the order the page sends them.
"use strict";

const waiting = [];
let ready = false;

function solve({ ticket, request }) {
  const pointer = Module._malloc(request.length);
  Module.HEAPU8.set(request, pointer);
  const count = Module._zp_solve(pointer, request.length);
  Module._free(pointer);
  const line = count < 0 ? new Int32Array(0) : Module.HEAP32.slice(Module._zp_line() >> 2, (Module._zp_line() >> 2) + count);
  postMessage({ ticket, line }, [line.buffer]);
}

var Module = {
  onRuntimeInitialized() {
    ready = true;
    waiting.splice(0).forEach(solve);
  },
};
self.onmessage = (e) => (ready ? solve(e.data) : waiting.push(e.data));
importScripts("zinkysolver.js");
