"""Apache httpd with mod_imagemap, run for the agreement tests.

The server runs in the foreground (-X: one process, no detaching) on a free
loopback port, with a minimal configuration written into its own temporary
folder, in a session of its own so that stopping it can never signal the test;
it is stopped by its own process id.
"""

import http.client
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

# What mod_imagemap answers where no area is hit and the map has no default:
# ImapDefault nocontent makes that "204 No Content", distinct from any redirect.
NO_CONTENT = 204


def find_apache():
    """The httpd binary: $QUORVEL_APACHE2, else apache2 or httpd on PATH or in /usr/sbin."""
    configured = os.environ.get("QUORVEL_APACHE2")
    if configured:
        return configured
    search = os.environ.get("PATH", "") + os.pathsep + "/usr/sbin:/usr/local/sbin"
    for name in ("apache2", "httpd"):
        found = shutil.which(name, path=search)
        if found:
            return found
    return None


def find_module_dir():
    """Where mod_imagemap.so lies: $QUORVEL_APACHE_MODULES, else Debian's folder."""
    for folder in (os.environ.get("QUORVEL_APACHE_MODULES"), "/usr/lib/apache2/modules",
                   "/usr/lib/httpd/modules", "/usr/libexec/httpd"):
        if folder and os.path.isfile(os.path.join(folder, "mod_imagemap.so")):
            return folder
    return None


def free_loopback_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _configuration(server_dir, document_root, module_dir, port):
    modules = [("mpm_prefork_module", "mod_mpm_prefork.so"),
               ("authn_core_module", "mod_authn_core.so"),
               ("authz_core_module", "mod_authz_core.so"),
               ("mime_module", "mod_mime.so"),
               ("imagemap_module", "mod_imagemap.so")]
    lines = [f'ServerRoot "{server_dir}"',
             f'DefaultRuntimeDir "{server_dir}"',
             f"Listen 127.0.0.1:{port}",
             "ServerName 127.0.0.1"]
    lines += [f'LoadModule {name} "{os.path.join(module_dir, file)}"' for name, file in modules]
    if os.geteuid() == 0:
        # As root httpd insists on dropping to another user for the requests.
        lines += ["User nobody", "Group nogroup"]
    lines += ["TypesConfig /dev/null",
              f'DocumentRoot "{document_root}"',
              f'<Directory "{document_root}">',
              "  Require all granted",
              "</Directory>",
              f'PidFile "{server_dir}/httpd.pid"',
              f'ErrorLog "{server_dir}/error.log"',
              "LogLevel warn",
              "KeepAlive On",
              "MaxKeepAliveRequests 0",
              "KeepAliveTimeout 30",
              "AddHandler imap-file map",
              # No menu for requests without coordinates, and "no content" where
              # nothing is hit, so that "none" cannot pass for an answer.
              "ImapMenu none",
              "ImapDefault nocontent",
              "ImapBase map"]
    return "\n".join(lines) + "\n"


class ApacheImagemap:
    """A running httpd serving `document_root`; use it in a with-statement."""

    def __init__(self, apache, module_dir, document_root, start_timeout=20.0):
        self.apache = apache
        self.module_dir = module_dir
        self.document_root = document_root
        self.start_timeout = start_timeout
        self.server_dir = None
        self.process = None
        self.port = None

    def __enter__(self):
        self.server_dir = tempfile.mkdtemp(prefix="quorvel-httpd-")
        # The port is free when chosen; another program could take it before
        # httpd binds it, so a failed start is tried again on a new port.
        for _attempt in range(3):
            self.port = free_loopback_port()
            if self._start():
                return self
        log = self.error_log()
        self._remove_server_dir()
        raise RuntimeError("httpd did not start; its error log:\n" + log)

    def __exit__(self, *exc):
        self.stop()
        self._remove_server_dir()
        return False

    def _start(self):
        conf = os.path.join(self.server_dir, "httpd.conf")
        with open(conf, "w", encoding="utf-8") as f:
            f.write(_configuration(self.server_dir, self.document_root, self.module_dir, self.port))
        self.process = subprocess.Popen([self.apache, "-X", "-f", conf], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        deadline = time.monotonic() + self.start_timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                self.process = None
                return False
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1.0):
                    return True
            except OSError:
                time.sleep(0.05)
        self.stop()
        return False

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                os.kill(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=15)
        self.process = None

    def error_log(self):
        try:
            with open(os.path.join(self.server_dir, "error.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return "(no error log)"

    def _remove_server_dir(self):
        if self.server_dir:
            shutil.rmtree(self.server_dir, ignore_errors=True)
            self.server_dir = None

    def answers(self, map_path, points, timeout=30.0):
        """For each (x, y), what the map at `map_path` (a URL path) answers: the
        Location of the redirect as sent, NO_CONTENT, or a description of any
        other response. One keep-alive connection, reopened if httpd closes it."""
        results = []
        connection = None
        try:
            for x, y in points:
                for attempt in range(2):
                    if connection is None:
                        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
                    try:
                        connection.request("GET", f"{map_path}?{x},{y}")
                        response = connection.getresponse()
                        response.read()
                        break
                    except (http.client.RemoteDisconnected, ConnectionResetError, BrokenPipeError):
                        connection.close()
                        connection = None
                        if attempt == 1:
                            raise
                if response.status in (301, 302, 303, 307):
                    results.append(response.getheader("Location", ""))
                elif response.status == NO_CONTENT:
                    results.append(NO_CONTENT)
                else:
                    results.append(f"HTTP {response.status}")
                if response.will_close:
                    connection.close()
                    connection = None
        finally:
            if connection is not None:
                connection.close()
        return results
