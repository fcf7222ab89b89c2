"""Mail delivery (-m ADDRESS) through a test double of the mail command.

The double comes first on PATH. It records its arguments, its open
descriptors, the mode and path of its standard input and the body it read
into $HOME (the scratch HOME), and ends with the status in MAIL_STATUS.
"""

import atexit
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

DOUBLE_DIR = tempfile.mkdtemp(prefix="kron-mail-double-")
atexit.register(shutil.rmtree, DOUBLE_DIR, True)
with open(os.path.join(DOUBLE_DIR, "mail"), "w") as f:
    f.write("#!" + sys.executable + """
import json, os, sys
fds = {}
for fd in os.listdir("/proc/self/fd"):
    try:
        fds[fd] = os.readlink("/proc/self/fd/" + fd)
    except OSError:
        pass
record = dict(argv=sys.argv[1:], fds=sorted(fds, key=int),
              mode=os.fstat(0).st_mode & 0o777, stdin=fds.get("0", ""))
body = sys.stdin.buffer.read()
home = os.environ["HOME"]
with open(os.path.join(home, "mail.json"), "w") as out:
    json.dump(record, out)
with open(os.path.join(home, "mail.body"), "wb") as out:
    out.write(body)
sys.exit(int(os.environ.get("MAIL_STATUS", "0")))
""")
os.chmod(os.path.join(DOUBLE_DIR, "mail"), 0o755)

ENV = {"PATH": DOUBLE_DIR + ":/usr/bin:/bin", "TMPDIR": "{CWD}/tmp"}
SUBJECT = re.compile(rb"Subject: (Mail from|Post von) kron "
                     rb"\(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\)\n\n")


def recorded(scratch):
    """The double's record and the body it read, or None when it never ran."""
    path = os.path.join(scratch, "home", "mail.json")
    if not os.path.exists(path):
        return None, None
    with open(path) as f:
        record = json.load(f)
    with open(os.path.join(scratch, "home", "mail.body"), "rb") as f:
        return record, f.read()


def leftovers(scratch):
    return os.listdir(os.path.join(scratch, "work", "tmp"))


def mailed(address, *contains, lacks=()):
    """The double ran once with `address` as its only argument, on a private
    temporary file that is gone now; the body starts with the subject line
    and holds every text of `contains` and none of `lacks`."""
    def check(out, err, status, scratch):
        record, body = recorded(scratch)
        if record is None:
            return "the mail command did not run"
        if record["argv"] != [address]:
            return "mail arguments %r" % record["argv"]
        if record["fds"] != ["0", "1", "2"]:
            return "descriptors open in mail: %r" % record["fds"]
        if record["mode"] != 0o600:
            return "temporary file mode %o" % record["mode"]
        if not record["stdin"].startswith(os.path.join(scratch, "work", "tmp")):
            return "standard input was %r" % record["stdin"]
        if leftovers(scratch):
            return "temporary files left: %r" % leftovers(scratch)
        m = SUBJECT.match(body)
        if not m:
            return "body begins %r" % body[:80]
        rest = body[m.end():]
        for text in contains:
            if text.encode("latin-1") not in rest:
                return "body lacks %r:\n%r" % (text, rest)
        for text in lacks:
            if text.encode("latin-1") in rest:
                return "body holds %r:\n%r" % (text, rest)
        return None
    return check


def failed(ran):
    """Nothing mailed successfully and no temporary file is left."""
    def check(out, err, status, scratch):
        record, _ = recorded(scratch)
        if (record is not None) != ran:
            return "the mail command %s" % ("did not run" if ran else "ran")
        if leftovers(scratch):
            return "temporary files left: %r" % leftovers(scratch)
        return None
    return check


def nothing_run(check_mail):
    """Shell metacharacters of the address ran no command."""
    def check(out, err, status, scratch):
        for where in ("work", "home"):
            for name in ("pwned", "pwned2", "out"):
                if os.path.exists(os.path.join(scratch, where, name)):
                    return "a shell ran: %s/%s exists" % (where, name)
        return check_mail(out, err, status, scratch)
    return check


CLEANUP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)
WAIT = 10  # seconds any step may take at most


def wait_for(condition):
    deadline = time.monotonic() + WAIT
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def signal_removes_the_file(sig):
    """kron reads its resource file from a FIFO that the test feeds half a
    list and holds open, so it is stopped between mail set-up and delivery
    with the mail file in place; the signal ends it as it would and takes
    the file with it."""
    def check(out, err, status, scratch):
        home, cwd = rel.scratch_dirs(scratch)
        tmp = os.path.join(cwd, "tmp")
        fifo = os.path.join(cwd, "slow.rc")
        os.mkfifo(fifo)
        env = rel.clean_env(home, {k: rel.substitute(v, home, cwd)
                                   for k, v in ENV.items()})

        def defaults():
            for s in CLEANUP_SIGNALS:
                signal.signal(s, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        p = subprocess.Popen([rel.kron(), "-mx", "%19951224", "-cy", "-f" + fifo],
                             cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             preexec_fn=defaults)
        writer = None
        try:
            def opened():
                nonlocal writer
                try:
                    writer = os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
                except OSError:
                    return p.poll() is not None
                return True
            if not wait_for(opened) or writer is None:
                return "kron never opened the FIFO (status %r)" % p.poll()
            os.write(writer, b"00001224 the first half of a list\n" * 50)
            if len(os.listdir(tmp)) != 1:
                return "no mail file before the signal: %r" % os.listdir(tmp)
            p.send_signal(sig)
            try:
                p.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                return "still running %d s after the signal" % WAIT
        finally:
            if writer is not None:
                os.close(writer)
            if p.poll() is None:
                p.kill()
                p.wait()
        if p.returncode != -sig:
            return "status %d, expected the signal %d" % (p.returncode, sig)
        if os.listdir(tmp):
            return "temporary files left: %r" % os.listdir(tmp)
        return None
    return check


def under_file_size_limit(out, err, status, scratch):
    """A body cut by a file size limit is no mail: error 111, nothing sent,
    nothing left."""
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
    proc = rel.run(rel.kron(), ["-mx", "%19951224", "1995"], scratch, env=ENV,
                   preexec_fn=limit)
    if proc.returncode != 111:
        return "status %d, stderr %r" % (proc.returncode, proc.stderr)
    return failed(ran=False)(out, err, status, scratch)


EVIL = "a'b\"c; touch pwned; $(touch pwned2) `touch pwned` > out | x & y"

CASES = [
    # An export is mailed as the text would be.
    dict(name="mails_the_json_export",
         args=["-msomeone@example.org", "%19950315", "--json", "-c"],
         files={"kronrc": "00000315 mailed entry\n"},
         env=ENV, dirs=["tmp"], stdout="",
         check=mailed("someone@example.org",
                      '"text": "mailed entry"', lacks=["Fixed date list"])),
    dict(name="mails_the_output_en", ed="en",
         args=["-msomeone@example.org", "%19951224", "12", "1995"],
         env=ENV, dirs=["tmp"], stdout="",
         check=mailed("someone@example.org", "December 1995", "\x1124\x10")),
    dict(name="mails_the_output_de", ed="de",
         args=["-m", "someone@example.org", "%19951224", "12", "1995"],
         env=ENV, dirs=["tmp"], stdout="",
         check=mailed("someone@example.org", "Dezember 1995")),
    dict(name="mails_the_holiday_list_en", ed="en",
         args=["-m", "someone", "-n", "%19951224"],
         env=ENV, dirs=["tmp"], stdout="",
         check=mailed("someone", "Eternal holiday list:",
                      "Christmas Day", lacks=["December 1995"])),
    dict(name="forced_highlighting_still_mails_plain_text",
         args=["-mx", "-H", "yes", "%19951224", "12", "1995"],
         env=dict(ENV, TERM="vt100", KRONANSI="1"), dirs=["tmp"], stdout="",
         check=mailed("x", "\x1124\x10", lacks=["\x1b"])),
    dict(name="last_address_wins",
         args=["-mfirst", "-m", "second", "%19951224", "12", "1995"],
         env=ENV, dirs=["tmp"], stdout="", check=mailed("second")),
    dict(name="address_with_shell_characters_is_one_argument",
         args=["-m", EVIL, "%19951224", "12", "1995"],
         env=ENV, dirs=["tmp"], stdout="", check=nothing_run(mailed(EVIL))),
    dict(name="trace_messages_stay_on_standard_error_en", ed="en",
         args=["--debug=handled", "-Rmy.rsp", "-mx", "%19951224", "12",
               "1995"],
         env=ENV, dirs=["tmp"], stdout="",
         stderr="Try to write response file `my.rsp'... success\n",
         check=mailed("x", "December 1995", lacks=["Try to"])),
    # An address beginning with '-' never reaches mail as an option of its
    # own: "-m-o..." is the fixed-date modifier m- and fails as an option.
    dict(name="address_read_as_an_option_never_reaches_mail",
         args=["-m", "-oQ/tmp/x", "%19951224", "12", "1995"],
         env=ENV, dirs=["tmp"], stdout="", stderr=None, status=126,
         check=failed(ran=False)),
    dict(name="failing_mail_command_removes_the_file_en", ed="en",
         args=["-mx", "%19951224", "12", "1995"],
         env=dict(ENV, MAIL_STATUS="3"), dirs=["tmp"], stdout="",
         stderr="\nkron: Abort, sending Email to `x' fails\n",
         status=111, check=failed(ran=True)),
    dict(name="failing_mail_command_removes_the_file_de", ed="de",
         args=["-mx", "%19951224", "12", "1995"],
         env=dict(ENV, MAIL_STATUS="1"), dirs=["tmp"], stdout="",
         stderr="\nkron: Abbruch, versenden der Email an `x' hat versagt\n",
         status=111, check=failed(ran=True)),
    dict(name="missing_mail_command_fails",
         args=["-mx", "%19951224", "12", "1995"],
         env=dict(ENV, PATH="/nonexistent"), dirs=["tmp"], stdout="",
         stderr=None, status=111, check=failed(ran=False)),
    dict(name="unusable_temporary_directory_fails",
         args=["-mx", "%19951224", "12", "1995"],
         env=dict(ENV, TMPDIR="{CWD}/nosuch"), dirs=["tmp"], stdout="",
         stderr=None, status=111, check=failed(ran=False)),
    # A control character in the address (a newline would add a header line
    # where mail hands the message to "sendmail -t") is refused before any
    # file exists.
    *[dict(name="address_with_control_character_%02x_refused" % ord(c),
           args=["-n", "-m", "victim@example.org%sBcc: other@example.org" % c],
           env=ENV, dirs=["tmp"], stdout="", stderr=None, status=111,
           check=failed(ran=False))
      for c in "\n\r\t\x7f"],
    # The mail file goes with every other ending of the run.
    dict(name="fatal_error_removes_the_file",
         args=["-mx", "%19951224", "-c", "-frc"], files={"rc": "00001299x\n"},
         env=ENV, dirs=["tmp"], stdout="", stderr=None, status=116,
         check=failed(ran=False)),
    dict(name="file_size_limit_fails_the_mail", args=["-u"], stdout=None,
         env=ENV, dirs=["tmp"], check=under_file_size_limit),
    *[dict(name="signal_%d_removes_the_file" % s, args=["-u"], stdout=None,
           dirs=["tmp"], check=signal_removes_the_file(s))
      for s in CLEANUP_SIGNALS],
    # A body line beginning with '~' is an escape command of mail programs.
    dict(name="escape_lines_are_neutralised",
         args=["-mx", "%19951224", "-cm", "-cg\\~!touch pwned", "-fmy.rc"],
         files={"my.rc": "00001224 first\n00001225 second\n"},
         env=ENV, dirs=["tmp"], stdout="",
         check=nothing_run(mailed("x", "\n ~!touch pwned\n",
                                  lacks=["\n~"]))),
]
