# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the site folder on 127.0.0.1 as a plain static web host would: the right media types,
gzip for text when the browser takes it, no caching beyond a check for changes, no folder
listings, and a plain error for a request no file can answer.

Usage: serve.py [--port N] [--log FILE] [--isolated] [--cache-control VALUE] SITE_FOLDER

--log writes one line per answer, path and the bytes of its body as sent (compressed where it
was), for the size benchmark; --isolated makes the page cross-origin isolated, for the click
benchmark; --cache-control sends another caching rule than "no-cache" (a host's "max-age=600",
for the update tests)."""

import argparse
import email.utils
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".wasm": "application/wasm",
}
COMPRESSED = {".html", ".css", ".js", ".webmanifest", ".wasm"}


class Handler(http.server.SimpleHTTPRequestHandler):
    log = None
    isolated = False
    cache_control = "no-cache"
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if "\0" in path:
            # No file name holds a NUL (a request for /%00): the operating system would refuse it.
            self.send_error(400, "Bad request")
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
        extension = os.path.splitext(path)[1]
        if (extension not in COMPRESSED or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    # Unchanged since the browser's copy: no body at all.
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), 9, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(body)

    def list_directory(self, path):
        # A static host shows a folder's files to nobody: a folder without index.html is not found.
        self.send_error(404, "File not found")
        return None

    def send_response(self, code, message=None):
        super().send_response(code, message)
        self.status = code

    def send_header(self, keyword, value):
        super().send_header(keyword, value)
        # The length of the body as sent: of the compressed one where it is compressed.
        if keyword == "Content-Length" and self.status == 200:
            self.record(int(value))

    def record(self, size):
        if Handler.log and not getattr(self, "recorded", False):
            self.recorded = True
            with open(Handler.log, "a", encoding="utf-8") as log:
                log.write(f"{self.path.split('?', 1)[0]} {size}\n")

    def end_headers(self):
        if Handler.isolated:
            # Cross-origin isolation gives performance.now() its fine resolution (a few
            # microseconds instead of 100), which the click benchmark needs.
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", Handler.cache_control)
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # quiet: the one line at start says all a user needs


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closes a connection early (a page closed, a fetch aborted) is no error.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


class _Body:
    """The already compressed body, handed to copyfile like an open file."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log")
    parser.add_argument("--isolated", action="store_true")
    parser.add_argument("--cache-control", default="no-cache")
    parser.add_argument("site")
    args = parser.parse_args()
    Handler.log = args.log
    Handler.isolated = args.isolated
    Handler.cache_control = args.cache_control
    handler = functools.partial(Handler, directory=args.site)
    server = Server(("127.0.0.1", args.port), handler)
    # Port 0 takes any free port; the line names the one taken.
    port = server.server_address[1]
    print(f"Serving {args.site} on http://127.0.0.1:{port}/ until Ctrl+C",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
