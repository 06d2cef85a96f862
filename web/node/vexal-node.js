// web/node/vexal-node.js: the WebAssembly program as a command, under Node: standard input,
// standard output and standard error are the process's own, byte for byte, and the exit status
// is the program's. Usage: node vexal-node.js DIR [ARGUMENTS...], DIR holding vexal.js and
// vexal.wasm. The transcript tests run it in place of the native program.
//
// The program runs in a worker thread with a stack of its own, as large as the native program's
// (8 MB): the main thread's stack is Node's choice and smaller, and the parser's nested groups
// would overflow it before they meet the parser's own bound.
'use strict';
const fs = require('fs');
const path = require('path');
const {Worker, isMainThread} = require('worker_threads');

if (isMainThread) {
  const worker = new Worker(__filename, {argv: process.argv.slice(2), resourceLimits: {stackSizeMb: 8}});
  worker.on('exit', (code) => { process.exitCode = code; });
  worker.on('error', (e) => { process.stderr.write(`vexal-node: ${e.stack || e}\n`); process.exitCode = 70; });
  return;
}

const dir = process.argv[2];
const createVexal = require(path.resolve(dir, 'vexal.js'));

// Pipes may be non-blocking: a write or read that would block is tried again.
function writeAll(fd, bytes) {
  let done = 0;
  while (done < bytes.length) {
    try {
      done += fs.writeSync(fd, bytes, done, bytes.length - done);
    } catch (e) {
      if (e.code === 'EAGAIN') continue;
      if (e.code === 'EPIPE' && fd === 1) process.exit(141);  // the reader has gone
      throw e;
    }
  }
}

function readSome(bytes) {
  for (;;) {
    try {
      return fs.readSync(0, bytes, 0, bytes.length, null);
    } catch (e) {
      if (e.code === 'EAGAIN') continue;
      if (e.code === 'EOF') return 0;
      throw e;
    }
  }
}

createVexal({
  // The module is read here rather than fetched: Node's fetch takes no file paths.
  wasmBinary: fs.readFileSync(path.resolve(dir, 'vexal.wasm')),
  hostWrite: writeAll,
  hostRead: readSome,
  print: () => {},
  printErr: (text) => process.stderr.write(text + '\n'),
}).then((program) => {
  process.exitCode = program.callMain(process.argv.slice(3));
});
