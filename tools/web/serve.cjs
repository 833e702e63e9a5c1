// Serves the built page on 127.0.0.1 (`make web-serve`, and the page tests) as a plain static host would:
// only files under the folder, the types browsers insist on, the precompressed copy the browser accepts
// (brotli, then gzip), and validators, so that a reload asks again but downloads nothing unchanged.
// Usage: node tools/web/serve.cjs [FOLDER] [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The copy to send: [file, encoding or undefined].
function pick(file, acceptEncoding) {
  const accepted = new Set(String(acceptEncoding || '').split(',').map((part) => part.split(';')[0].trim()));
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']])
    if (accepted.has(encoding) && fs.existsSync(file + suffix)) return [file + suffix, encoding];
  return [file, undefined];
}

// The server counts what it sent in `server.sent` (bodies' bytes, requests), for the tests' figures.
function serve(folder, port = 0) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    server.sent.requests += 1;
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch (badUrl) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const [sent, encoding] = pick(file, request.headers['accept-encoding']);
    const stat = fs.statSync(sent);
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding) headers['Content-Encoding'] = encoding;
    headers['Content-Length'] = stat.size;
    server.sent.bytes += request.method === 'HEAD' ? 0 : stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(sent).pipe(response);
  });
  server.sent = { bytes: 0, requests: 0 };
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || 'build-web';
  serve(folder, Number(process.argv[3] || 8080)).then((server) =>
    console.log(`Pomelix: http://127.0.0.1:${server.address().port}/ (${folder}); Ctrl-C stops`));
}
