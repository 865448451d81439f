#!/usr/bin/python3
"""Debian's Radicale CalDAV server for the end-to-end cases: on 127.0.0.1 at a free port, never the
network, with its configuration, rights and storage in a temporary folder; with a login (an htpasswd
file of plain passwords) when a user is given. stop() and start() again keep the port and the
storage; the server is killed when the test process ends, however it ends.

    radicale_server.py --check      the module's own test

    with RadicaleServer(user="ann", password="secret") as server:
        url = server.make_calendar("alarms")          # http://127.0.0.1:PORT/ann/alarms/
        status, headers, body = server.request("PUT", server.calendar_path("alarms") + "x.ics",
                                               body=ics, headers={"Content-Type": "text/calendar"})
"""
import atexit
import base64
import ctypes
import http.client
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # The server never outlives the test, even when the test is killed.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class RadicaleServer:
    def __init__(self, user=None, password=None):
        self.folder = tempfile.mkdtemp(prefix="belvarin-radicale-")
        self.user = user
        self.password = password
        self.port = free_port()
        self.process = None
        self._log = None
        # Everything for everyone, or with a login for any user who logged in (none for anonymous).
        rights = os.path.join(self.folder, "rights")
        with open(rights, "w") as f:
            f.write("[all]\nuser: %s\ncollection: .*\npermissions: RrWw\n"
                    % (".*" if user is None else ".+"))
        config = ["[server]", "hosts = 127.0.0.1:%d" % self.port, "[auth]"]
        if user is not None:
            users = os.path.join(self.folder, "users")
            with open(users, "w") as f:
                f.write("%s:%s\n" % (user, password))
            config += ["type = htpasswd", "htpasswd_filename = " + users,
                       "htpasswd_encryption = plain", "delay = 0"]
        else:
            config += ["type = none"]
        config += ["[rights]", "type = from_file", "file = " + rights,
                   "[storage]", "filesystem_folder = " + os.path.join(self.folder, "storage"),
                   "[web]", "type = none", "[logging]", "level = warning"]
        self.config = os.path.join(self.folder, "config")
        with open(self.config, "w") as f:
            f.write("\n".join(config) + "\n")
        atexit.register(self.close)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *args):
        self.close()

    @property
    def base_url(self):
        return "http://127.0.0.1:%d" % self.port

    def log(self):
        try:
            with open(os.path.join(self.folder, "radicale.log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def start(self, timeout=20):
        if self.process is not None:
            return
        self._log = open(os.path.join(self.folder, "radicale.log"), "ab")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-m", "radicale", "--config", self.config],
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                self.process = None
                raise RuntimeError("radicale ended at start: " + self.log())
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.02)
        self.stop()
        raise RuntimeError("radicale did not listen within %d s: %s" % (timeout, self.log()))

    def stop(self):
        if self.process is None:
            return
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process = None
        if self._log:
            self._log.close()
            self._log = None
        # The port is free again once nothing answers on it.
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                time.sleep(0.02)
            except OSError:
                break

    def close(self):
        self.stop()
        if self.folder and os.path.isdir(self.folder):
            shutil.rmtree(self.folder, ignore_errors=True)
        self.folder = None

    def login_headers(self):
        if self.user is None:
            return {}
        token = base64.b64encode(("%s:%s" % (self.user, self.password)).encode()).decode()
        return {"Authorization": "Basic " + token}

    def calendar_path(self, name):
        return "/%s/%s/" % (self.user if self.user is not None else "shared", name)

    def calendar_url(self, name):
        return self.base_url + self.calendar_path(name)

    def request(self, method, path, body=None, headers=None, timeout=10):
        """One plain HTTP request, as another client would send it: (status, headers, body bytes)."""
        all_headers = dict(self.login_headers())
        all_headers.update(headers or {})
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            connection.request(method, path, body=body, headers=all_headers)
            answer = connection.getresponse()
            return answer.status, {k.lower(): v for k, v in answer.getheaders()}, answer.read()
        finally:
            connection.close()

    def make_calendar(self, name):
        """Creates a calendar collection (MKCALENDAR) and answers its URL."""
        parent = "/%s/" % (self.user if self.user is not None else "shared")
        status, _, _ = self.request("MKCOL", parent)
        if status not in (201, 405, 409):
            raise RuntimeError("MKCOL %s: %d" % (parent, status))
        status, _, body = self.request("MKCALENDAR", self.calendar_path(name))
        if status != 201:
            raise RuntimeError("MKCALENDAR %s: %d %r" % (self.calendar_path(name), status, body))
        return self.calendar_url(name)

    def put_event(self, name, resource, ics):
        """A PUT of an iCalendar object into the collection, as a phone's calendar would."""
        return self.request("PUT", self.calendar_path(name) + resource,
                            body=ics.encode() if isinstance(ics, str) else ics,
                            headers={"Content-Type": "text/calendar; charset=utf-8"})


def check():
    """The module's own test: a calendar, a PUT, a restart on the same port and storage, the login."""
    event = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:one\r\n"
             "DTSTAMP:20270101T000000Z\r\nDTSTART:20270101T100000Z\r\nSUMMARY:Tea\r\nEND:VEVENT\r\n"
             "END:VCALENDAR\r\n")
    for login in ((), ("ann", "s3cret")):
        with RadicaleServer(*login) as server:
            url = server.make_calendar("alarms")
            assert url == server.base_url + server.calendar_path("alarms"), url
            status, _, _ = server.put_event("alarms", "one.ics", event)
            assert status == 201, status
            port = server.port
            server.stop()
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                raise AssertionError("still answering when stopped")
            except OSError:
                pass
            server.start()
            assert server.port == port
            status, headers, body = server.request("GET", server.calendar_path("alarms") + "one.ics")
            assert status == 200 and b"SUMMARY:Tea" in body and headers.get("etag"), (status, body)
            if login:
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                connection.request("GET", server.calendar_path("alarms"))
                status = connection.getresponse().status
                connection.close()
                assert status == 401, status
            folder, process = server.folder, server.process
        assert process.poll() is not None, "the server outlived its test"
        assert not os.path.exists(folder), folder
    print("radicale_server: ok")
    return 0


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    # A quick look by hand: starts a server with a calendar and waits for Ctrl-C.
    with RadicaleServer() as server:
        print(server.make_calendar("alarms"), flush=True)
        try:
            signal.pause()
        except KeyboardInterrupt:
            pass
