"""Hostile input: nothing a user, a file or the environment hands kron may
end it with a signal, a sanitizer report or a status kron does not use.

Every case here accepts any of kron's statuses (0, 1, 109..126, or the
write-error status) and checks, besides, the exact message where one is
known. Rows marked as known faults are listed in KNOWN_FAULTS with the
reason and left out of CASES until the fault is mended.
"""

import os
import random
import string
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402


class AnyStatus(int):
    """An expected status that matches every status kron may end with: the
    runner's `status != expected` asks this class first."""

    def __ne__(self, other):
        return other not in rel.ALLOWED_STATUSES

    def __eq__(self, other):
        return other in rel.ALLOWED_STATUSES

    __hash__ = int.__hash__


ANY = AnyStatus(0)
LONG = "x" * 1025
DIGITS = "9" * 1025


def sane(name, args, **extra):
    case = {"name": name, "args": args, "status": ANY, "stdout": None,
            "stderr": None, "check": rel.sane_end}
    case.update(extra)
    return case


def also(first, second):
    """Both checks, the first problem reported."""
    def check(out, err, status, scratch):
        return first(out, err, status, scratch) or second(out, err, status, scratch)
    return check


CASES = []

# --- every option letter with empty, garbage and overlong arguments -------
LETTERS = string.ascii_letters + "?"
ARGUMENTS = [("empty", [""]), ("garbage", ["@#\x01\xff:;=*"]),
             ("long", [LONG]), ("digits", [DIGITS]),
             ("minus", ["-" + LONG])]
for letter in LETTERS:
    tag = letter if letter != "?" else "qmark"
    tag += "_upper" if letter.isupper() else ""
    for what, arg in ARGUMENTS:
        CASES.append(sane("option_%s_%s_joined" % (tag, what),
                          ["%19951224", "-" + letter + arg[0]]))
        CASES.append(sane("option_%s_%s_apart" % (tag, what),
                          ["%19951224", "-" + letter] + arg))
for word in ["debug", "long-help", "usage", "help", "hidden", "include-holidays",
             "resource-file", "highlighting", "mail", "date-variable",
             "starting-day", "x"]:
    for what, arg in ARGUMENTS:
        CASES.append(sane("long_%s_%s" % (word, what),
                          ["%19951224", "--%s=%s" % (word, arg[0])]))
CASES.append(sane("long_name_overlong", ["%19951224", "--" + LONG]))
CASES.append(sane("command_overlong", ["%19951224", DIGITS]))
CASES.append(sane("command_garbage", ["%19951224", "\x01\xff", "-1", "99999999999"]))

# --- KRON with 10,000 words ---------------------------------------------
CASES.append(sane("kron_10000_words", ["%19951224"],
                  env={"KRON": " ".join(["-u"] * 10000)}))
CASES.append(sane("kron_10000_mixed_words", ["%19951224"],
                  env={"KRON": " ".join(["-f", "x", "-H", "-c", "%", "@", "-"] * 1430)}))
CASES.append(sane("kron_overlong_word", ["%19951224"],
                  env={"KRON": "-f" + LONG * 3 + " -c"}))


# --- %DATE with the bytes 0x80..0xFF --------------------------------------
def invalid_date_message(shown):
    """The invalid-date message for `shown` (bytes after the '%'), followed
    by the usage line and hint exactly as for the invalid %0."""
    def check(out, err, status, scratch):
        reference = rel.run(rel.kron(), ["%0"], scratch)
        head = reference.stderr.split(b"\n", 1)
        line = head[0]
        if not line.endswith(b" -- %0"):
            return "unexpected reference message %r" % line
        want = line[:-1] + shown + b"\n" + head[1]
        if status != 126:
            return "status %d, expected 126" % status
        if err != want:
            return "stderr %r, expected %r" % (err[:200], want[:200])
        return None
    return check


for b in range(0x80, 0x100):
    raw = bytes([b])
    CASES.append({"name": "pct_date_byte_%02x" % b, "args": [b"%" + raw],
                  "status": 126, "stdout": b"", "stderr": None,
                  "check": invalid_date_message(raw)})
    CASES.append(sane("pct_date_name_byte_%02x" % b, [b"%mon" + raw, b"-c"]))
    CASES.append(sane("pct_date_long_byte_%02x" % b, [b"%" + raw * 1025]))

# --- resource and response files ------------------------------------------
rng = random.Random(1995)
RANDOM_BLOCKS = [bytes(rng.randrange(256) for _ in range(n))
                 for n in (1, 100, 5000, 20000, 40000)]
for i, data in enumerate(RANDOM_BLOCKS):
    CASES.append(sane("rc_random_bytes_%d" % i, ["%19951224", "-cy", "-frc"],
                      files={"rc": data}))
    CASES.append(sane("rsp_random_bytes_%d" % i, ["%19951224", "@rsp"],
                      files={"rsp": data}))
    CASES.append(sane("rc_random_lines_%d" % i, ["%19951224", "-cy", "-frc"],
                      files={"rc": b"".join(b"0000" + data[k:k + 40] + b"\n"
                                            for k in range(0, len(data), 40))}))

# Format-string and escape bytes in an entry text go out as they are.
CASES.append(sane("rc_percent_and_format_text", ["%19951224", "-c", "-frc"],
                  files={"rc": "00001224 %s%s%n%x %99999999d \\\\ %%\n"
                               "00001224 %p %ls %hhn %1$s %*d\n"}))
CASES.append(sane("rc_nul_bytes", ["%19951224", "-cy", "-frc"],
                  files={"rc": b"00001224 before\x00after\n\x00\x00\x00\n0 \x00\n"
                                b"00001225 next\n"}))
CASES.append(sane("rsp_nul_bytes", ["%19951224", "@rsp"],
                  files={"rsp": b"-c\x00x\n\x00\n-u\n"}))
CASES.append({"name": "rc_crlf_line_ends", "args": ["%19951224", "-c", "-frc"],
              "files": {"rc": b"00001224 crlf one\r\n00001224 crlf two\r\n"},
              "stdout": None, "check": rel.sane_end})
CASES.append(sane("rsp_crlf_line_ends", ["%19951224", "@rsp"],
                  files={"rsp": b"-c\r\n-frc\r\n", "rc": b"00001224 x\r\n"}))


def continuation_across_block():
    # The continuation's backslash is the first block's last byte, its
    # newline the second block's first.
    line = b"00001224 " + b"a" * 20 + b"\\\n"
    size = 16383 - (len(line) - 2)
    pad = b"; pad\n" * (size // 6 - 1)
    pad += b";" + b"p" * (size - len(pad) - 2) + b"\n"
    data = pad + line + b"continued\n"
    assert data.index(b"\\\n") == 16383
    return data


def block_tail(out, err, status, scratch):
    if b"continued" not in out:
        return "the continued part of the line is missing:\n%r" % out[-200:]
    return rel.sane_end(out, err, status, scratch)


CASES.append({"name": "rc_continuation_across_block", "args": ["%19951224", "-c", "-frc"],
              "files": {"rc": continuation_across_block()}, "stdout": None,
              "check": block_tail})
CASES.append(sane("rc_line_longer_than_block", ["%19951224", "-cy", "-frc"],
                  files={"rc": b"00001224 " + b"z" * 40000 + b"\n00001224 after\n"}))
CASES.append(sane("rc_continuations_only", ["%19951224", "-cy", "-frc"],
                  files={"rc": b"\\\n" * 20000}))


def read_error(name):
    def check(out, err, status, scratch):
        shown = name.encode()
        if rel.edition() == "de":
            want = (b"\nkron: Abbruch, Lesefehler in Datei `" + shown +
                    b"' unbehandelter interner Fehler (109)\n")
        else:
            want = (b"\nkron: Abort, read error in file `" + shown +
                    b"' unmanaged internal error (109)\n")
        if status != 109 or err != want:
            return "status %d, stderr %r; expected 109, %r" % (status, err, want)
        return None
    return check


# A file that opens but cannot be read.
CASES.append({"name": "rc_unreadable_109", "args": ["%19951224", "-c", "-f/proc/self/mem"],
              "status": 109, "stdout": None, "stderr": None,
              "check": read_error("/proc/self/mem")})
CASES.append(sane("rc_directory", ["%19951224", "-c", "-fsub"], dirs=["sub"]))
CASES.append(sane("rsp_directory", ["%19951224", "@sub"], dirs=["sub"]))
CASES.append(sane("include_directory", ["%19951224", "-c", "-frc"], dirs=["sub"],
                  files={"rc": "#include \"sub\"\n00001224 x\n"}))

# --- the environment ------------------------------------------------------
for size in (300, 1100):
    long_dir = "/" + "d" * (size - 1)
    many = ":".join(["/" + "e" * 299] * 4) if size == 1100 else "/" + "e" * 299
    for var in ("HOME", "DPATH", "KRON_USR_LIBDIR", "KRON_SYS_LIBDIR", "INIT",
                "PATH", "TERMCAP", "TERM", "TMPDIR"):
        for what, value in (("one", long_dir), ("list", many)):
            CASES.append(sane("env_%s_%d_%s" % (var.lower(), size, what),
                              ["%19951224", "-c", "-Hyes", "-fnone"],
                              env={var: value}))
    CASES.append(sane("env_all_long_%d" % size, ["%19951224", "-cy", "-Hyes", "-n"],
                      env={v: long_dir for v in ("DPATH", "KRON_USR_LIBDIR",
                                                 "KRON_SYS_LIBDIR", "INIT",
                                                 "TERMCAP", "TERM")}))
CASES.append(sane("env_termcap_garbage", ["%19951224", "-Hyes"],
                  env={"TERM": "xx", "TERMCAP": "xx:li#-5:co#abc:mr=\\E[%p1%d:me=" + "\\" * 300}))
for value in ("0", "-1", "abc", "999999999", "", "99999999999999999999"):
    for var in ("LINES", "COLUMNS", "LI", "CO"):
        CASES.append(sane("env_%s_%s" % (var.lower(), value or "empty"),
                          ["%19951224", "-p", "1995"], env={var: value}))

KNOWN_FAULTS = [
    # The issue asks for 109 when a directory is given as the resource or
    # response file; the file search skips directories ("a directory is
    # never taken for the file"), so -f DIR ends with 1 and @DIR is ignored.
    # Which one holds is for the project to decide.
    {"name": "rc_directory_109", "args": ["%19951224", "-c", "-fsub"],
     "dirs": ["sub"], "status": 109, "stdout": None, "stderr": None},
]
