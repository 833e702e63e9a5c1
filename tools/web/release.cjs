// Finishes a built page folder as one release: names it after a hash of its files, writes the service
// worker that keeps exactly those files, and precompresses whatever shrinks (brotli and gzip beside each
// file, for servers that pick by Accept-Encoding). Usage: node tools/web/release.cjs OUT_FOLDER WORKER_SOURCE
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [folder, workerSource] = process.argv.slice(2);
const worker = 'service-worker.js';
const skipped = (name) => name === worker || /\.(br|gz|log)$/.test(name);
const files = fs.readdirSync(folder)
  .filter((name) => !skipped(name) && fs.statSync(path.join(folder, name)).isFile())
  .sort();

const hash = crypto.createHash('sha256');
for (const name of files) hash.update(name + '\0').update(fs.readFileSync(path.join(folder, name)));
const release = { name: hash.digest('hex').slice(0, 16), files };
fs.writeFileSync(path.join(folder, worker),
  `// The release this worker keeps (written by tools/web/release.cjs).\nconst release = ${JSON.stringify(release)};\n` +
  fs.readFileSync(workerSource, 'utf8').replace(/^\/\/ .*\n(\/\/ .*\n)*/, ''));

// Pictures and sounds are compressed already; a copy that saves less than this is not kept.
const worthIt = 0.95;
let plain = 0;
let brotli = 0;
for (const name of [...files, worker]) {
  const file = path.join(folder, name);
  const data = fs.readFileSync(file);
  plain += data.length;
  const br = zlib.brotliCompressSync(data, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  });
  const gz = zlib.gzipSync(data, { level: 9 });
  if (br.length < data.length * worthIt) fs.writeFileSync(file + '.br', br);
  if (gz.length < data.length * worthIt) fs.writeFileSync(file + '.gz', gz);
  brotli += Math.min(br.length, data.length);
}
console.log(`web: release ${release.name}, ${files.length + 1} files, ${(plain / 1e6).toFixed(2)} MB ` +
  `(${(brotli / 1e6).toFixed(2)} MB with brotli)`);
