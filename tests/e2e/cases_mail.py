"""Mail delivery (-m ADDRESS) through a test double of the mail command.

The double comes first on PATH. It records its arguments, its open
descriptors, the mode and path of its standard input and the body it read
into $HOME (the scratch HOME), and ends with the status in MAIL_STATUS.
"""

import atexit
import json
import os
import re
import shutil
import sys
import tempfile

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


EVIL = "a'b\"c; touch pwned; $(touch pwned2) `touch pwned` > out | x & y"

CASES = [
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
    # A body line beginning with '~' is an escape command of mail programs.
    dict(name="escape_lines_are_neutralised",
         args=["-mx", "%19951224", "-cm", "-cg\\~!touch pwned", "-fmy.rc"],
         files={"my.rc": "00001224 first\n00001225 second\n"},
         env=ENV, dirs=["tmp"], stdout="",
         check=nothing_run(mailed("x", "\n ~!touch pwned\n",
                                  lacks=["\n~"]))),
]
