"""HTTP, HTTPS and FTP servers on loopback for LoopbackServers.h.

Works in the current folder: writes its ports to ports.ini and its certificate to ca.pem, stores uploads there, and
ends when ports.ini is removed. It is a process of its own so that it also serves the tests that run under Wine.
"""

import gzip
import http.server
import logging
import os
import ssl
import subprocess
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

LONGEST_LIFE_SECONDS = 300


class Pages(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    dropped = 0

    def reply(self, status, body=b"", headers=None):
        self.send_response(status)
        for name, value in {"Content-Length": len(body), **(headers or {})}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        form = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        match self.path.split("/", 2)[1:]:
            case ["form"]:
                self.reply(200, form)
            case ["header", name]:
                self.reply(200, self.headers.get(name, "").encode())
            case ["login"]:
                self.reply(200, gzip.compress(b"welcome"), {"Set-Cookie": "id=7; Path=/", "Content-Encoding": "gzip"})
            case ["redirect", target]:
                self.reply(307, headers={"Location": target if "://" in target else "/" + target})
            case ["drop"]:
                Pages.dropped += 1
                self.close_connection = True
            case ["dropped"]:
                self.reply(200, str(Pages.dropped).encode())
            case ["half"]:
                self.reply(200, b"half", {"Content-Length": 8})
                self.close_connection = True
            case ["silence"]:
                time.sleep(LONGEST_LIFE_SECONDS)
            case _:
                self.reply(404, b"no such page")

    do_POST = do_GET

    def log_message(self, *_):
        pass


def web_server(secure):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pages)
    if secure:
        subprocess.run(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout key.pem -out ca.pem -subj /CN=localhost"
            " -addext subjectAltName=DNS:localhost".split(),
            check=True,
            capture_output=True,
        )
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain("ca.pem", "key.pem")
        server.socket = context.wrap_socket(server.socket, server_side=True)
        server.handle_error = lambda *_: None  # a client that distrusts the certificate hangs up
    return server


def ftp_server():
    logging.basicConfig(level=logging.ERROR)
    FTPHandler.authorizer = DummyAuthorizer()
    FTPHandler.authorizer.add_user("sorvan", "p@ss:word/12", os.getcwd(), perm="elw")
    FTPHandler.auth_failed_timeout = 0
    return FTPServer(("127.0.0.1", 0), FTPHandler)


def main():
    servers = {"http": web_server(secure=False), "https": web_server(secure=True), "ftp": ftp_server()}
    with open("ports.new", "w") as ports:
        print("[Ports]", file=ports)
        for scheme, server in servers.items():
            print(f"{scheme}={server.socket.getsockname()[1]}", file=ports)
            threading.Thread(target=server.serve_forever, daemon=True).start()
    os.rename("ports.new", "ports.ini")
    end = time.monotonic() + LONGEST_LIFE_SECONDS
    while os.path.exists("ports.ini") and time.monotonic() < end:
        time.sleep(0.1)


main()
