"""The driver: the program name, the argument vector from KRON, the command
line and its normalisation, the pre-scans of -v and %DATE, the implicit
suppression of the sheet, the exit statuses, closed standard descriptors and
write errors on standard output.

The argument vector is made visible with -R: the written response file holds
every element of the vector but the -R option itself, one per line.
"""

import os
import re
import signal
import subprocess
import sys

USAGE = {
    "en": "Usage:  %s [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [yyyy]]",
    "de": "Aufruf: %s [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [jjjj]]",
}
HINT = {
    "en": "Try `%s --help' or `%s --usage[=ARG]' for more information.",
    "de": "Versuche `%s --help' oder `%s --usage[=ARG]' f\x81r mehr Information.",
}


def tail(ed, name="kron"):
    """The usage line and the hint that follow every usage error."""
    return USAGE[ed] % name + "\n" + HINT[ed] % (name, name) + "\n"


def both(name, args, messages, with_tail=True, **kw):
    """One case per edition; messages maps 'en'/'de' to the expected stderr
    before the usage line and the hint (left out when with_tail is false)."""
    cases = []
    for ed in ("en", "de"):
        case = dict(name=name + "_" + ed, ed=ed, args=args, **kw)
        case["stderr"] = messages[ed] + (tail(ed) if with_tail else "")
        case.setdefault("status", 126)
        case.setdefault("stdout", "")
        cases.append(case)
    return cases


def vector(path, *elements):
    """The response file `path` holds the header and then `elements`."""
    def check(out, err, status, scratch):
        full = os.path.join(scratch, "work", path)
        if not os.path.exists(full):
            return "%s was not written" % path
        with open(full, "rb") as f:
            lines = f.read().split(b"\n")
        got = [line.decode("latin-1") for line in lines[2:-1]]
        if got != list(elements):
            return "vector %r, expected %r" % (got, list(elements))
        return None
    return check


def kron_program():
    return sys.argv[sys.argv.index("--kron") + 1]


def clean_env():
    return {"PATH": "/usr/bin:/bin", "TZ": "UTC", "HOME": "/nonexistent"}


def rerun(args, argv0=None, **popen):
    """Runs kron again with another invocation name or other descriptors."""
    prog = kron_program()
    return subprocess.run([argv0 or prog] + args, executable=prog,
                          env=clean_env(), capture_output=popen.pop("capture", True),
                          **popen)


def program_name_check(out, err, status, scratch):
    ed = sys.argv[sys.argv.index("--edition") + 1]
    for argv0, name in (("/bin/CALENDARS.EXE", "calend"), ("kron.exe", "kron"),
                        ("./Kron", "kron"), ("/usr/bin/kr", "kr"),
                        ("dir/.exe", ".exe")):
        proc = rerun(["-q"], argv0=argv0)
        want = USAGE[ed] % name
        lines = proc.stderr.decode("latin-1").split("\n")
        if proc.returncode != 126 or len(lines) < 2 or lines[1] != want \
                or not lines[0].startswith(name + ": "):
            return "invoked as %s: %r" % (argv0, proc.stderr)
    return None


def full_device_check(out, err, status, scratch):
    """kron -n > /dev/full must not end as a success."""
    with open("/dev/full", "wb") as full:
        proc = subprocess.run([kron_program(), "%19951224", "-n"], stdout=full,
                              stderr=subprocess.PIPE, env=clean_env())
    if proc.returncode != 2:
        return "status %d writing into /dev/full" % proc.returncode
    lines = proc.stderr.split(b"\n")
    if len(lines) != 2 or not re.match(rb"kron: .*: No space left on device$", lines[0]):
        return "stderr %r" % proc.stderr
    return None


def broken_pipe_check(out, err, status, scratch):
    """A reader that goes away ends the run quietly."""
    proc = subprocess.Popen([kron_program(), "%19951224", "-n", "1995"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=clean_env())
    proc.stdout.close()
    err_text = proc.stderr.read()
    proc.wait()
    if proc.returncode not in (0, -signal.SIGPIPE) or err_text:
        return "status %d, stderr %r" % (proc.returncode, err_text)
    return None


def closed_descriptors_check(out, err, status, scratch):
    """Started with 0, 1 or 2 closed, kron runs normally; a file it opens
    never takes a standard descriptor. Output to a closed standard output
    fails like any write error on it."""
    rsp = os.path.join(scratch, "work", "closed.rsp")
    for closed in ((0,), (1,), (2,), (0, 1, 2)):
        def close_them(fds=closed):
            for fd in fds:
                os.close(fd)
        proc = rerun(["%19951224", "-n", "-R" + rsp], preexec_fn=close_them)
        want = 2 if 1 in closed else 0
        if proc.returncode != want:
            return "closed %r: status %d, %r" % (closed, proc.returncode, proc.stderr)
        if closed == (1,) and not proc.stderr.endswith(b": Bad file descriptor\n"):
            return "closed %r: stderr %r" % (closed, proc.stderr)
        if 1 not in closed and b"Eternal" not in proc.stdout and b"Feiertag" not in proc.stdout:
            return "closed %r: no holiday list on stdout" % (closed,)
        with open(rsp, "rb") as f:
            if b"Eternal" in f.read():
                return "closed %r: the output went into the response file" % (closed,)
    return None


LONG = "x" * 2000

CASES = [
    # --- the program name --------------------------------------------------
    dict(name="program_name_from_invocation", args=["-u", "%19951224"],
         stdout=None, check=program_name_check),

    # --- the KRON variable ---------------------------------------------------
    *both("kron_variable_command_word", ["-n"],
          {"en": "kron: command in environment variable `KRON' found -- 1995\n",
           "de": "kron: Kommando in Umgebungsvariable `KRON' angegeben -- 1995\n"},
          env={"KRON": "-u 1995"}),
    dict(name="kron_words_joined_with_their_arguments",
         args=["-Rv.rsp", "%19951224"], env={"KRON": " -b 3\t-n -H\nno -f -x "},
         stdout=None, status=1,
         check=vector("v.rsp", "-b3", "-n", "-Hno", "-f-x", "%19951224")),
    dict(name="kron_words_joined_even_with_argument",
         args=["-Rv.rsp", "%19951224", "-u"], env={"KRON": "-Hab cd -Rx -n"},
         stdout=None, check=vector("v.rsp", "-Habcd", "%19951224", "-u")),
    dict(name="kron_empty_words_add_nothing",
         args=["-Rv.rsp", "%19951224"], env={"KRON": "- -- -% /- % @ -u"},
         stdout=None, check=vector("v.rsp", "-u", "%19951224")),
    dict(name="kron_empty_variable", args=["-Rv.rsp", "-u", "%19951224"],
         env={"KRON": ""}, stdout=None, check=vector("v.rsp", "-u", "%19951224")),
    dict(name="kron_long_word_is_cut",
         args=["-Rv.rsp", "%19951224", "-u"], env={"KRON": "-H" + LONG},
         stdout=None, check=vector("v.rsp", "-H" + LONG[:1022], "%19951224", "-u")),
    dict(name="kron_joined_word_is_cut",
         args=["-Rv.rsp", "%19951224", "-u"], env={"KRON": "-H " + LONG},
         stdout=None, check=vector("v.rsp", "-H" + LONG[:1022], "%19951224", "-u")),

    # --- the command line and its normalisation ---------------------------------
    dict(name="separated_arguments_are_joined",
         args=["-R", "v.rsp", "-b", "3", "-H", "no", "-f", "-xyz", "%19951224",
               "-", "%", "/-", "--", "12", "1995"],
         stdout=None, status=1,
         check=vector("v.rsp", "-b3", "-Hno", "-f-xyz", "%19951224", "12", "1995")),
    *both("separated_argument_kept_before_option", ["%19951224", "-b", "-u"],
          {"en": "kron: option requires an argument -- b\n",
           "de": "kron: Option ben\x94tigt ein Argument -- b\n"}),
    *both("separated_argument_kept_before_date", ["-b", "%19951224"],
          {"en": "kron: option requires an argument -- b\n",
           "de": "kron: Option ben\x94tigt ein Argument -- b\n"}),
    *both("separated_argument_kept_before_response_file", ["-b", "@missing"],
          {"en": "kron: option requires an argument -- b\n",
           "de": "kron: Option ben\x94tigt ein Argument -- b\n"}),
    dict(name="long_argument_is_cut",
         args=["-Rv.rsp", "%19951224", "-u", "-H" + LONG],
         stdout=None, check=vector("v.rsp", "%19951224", "-u", "-H" + LONG[:1022])),
    dict(name="vector_grows_past_64_slots",
         args=["-Rv.rsp", "%19951224"] + ["-u"] * 150,
         stdout=None, check=vector("v.rsp", "%19951224", *(["-u"] * 150))),
    dict(name="vector_growth_out_of_memory", binary="faulty",
         args=["%19951224"] + ["-u"] * 130, env={"KRON_FAIL_ALLOC": "66"},
         stdout="", stderr=None, status=124,
         check=lambda out, err, status, scratch: None if re.fullmatch(
             rb"\nkron: (Abort|Abbruch), `kron' (line|Zeile) \d+: "
             rb"(virtual memory exhausted|Virtueller Speicher ersch\x94pft)"
             rb" \(my_argc=128\)\n", err) else "stderr %r" % err),

    # --- pre-scans -----------------------------------------------------------------
    *both("date_variable_rejected", ["%19951224", "-va=1224:e=1", "-n"],
          {"en": "\nkron: Abort, illegal date variable operation (e=1)\n",
           "de": "\nkron: Abbruch, illegale Datumvariablen-Operation (e=1)\n"},
          status=114),
    *both("date_variable_rejected_long_form", ["--assign=q"],
          {"en": "\nkron: Abort, illegal date variable operation (q)\n",
           "de": "\nkron: Abbruch, illegale Datumvariablen-Operation (q)\n"},
          status=114),
    dict(name="date_variables_accepted", args=["%19951224", "-va=1224:b=0101", "-u"],
         stdout=None),
    dict(name="date_variable_after_command_word_not_defined",
         args=["%19951224", "-u", "1995", "-ve=1"], stdout=None),
    *both("invalid_date", ["-u", "%1995xx12"],
          {"en": "kron: invalid date given -- %1995xx12\n",
           "de": "kron: Ung\x81ltiges Datum angegeben -- %1995xx12\n"}),
    dict(name="later_date_wins", args=["%19990101", "-i", "%19951224"],
         stdout=None,
         check=lambda out, err, status, scratch: None if re.search(
             rb"(December|Dezember) 1995", out) else "not December 1995"),
    dict(name="date_after_command_word_is_no_date",
         args=["-u", "1995", "%1995xx12"], stdout=None),

    # --- exit statuses ---------------------------------------------------------------
    dict(name="fixed_date_list_without_entry_ends_1", args=["%19951224", "-c"],
         stdout=None, status=1),
    dict(name="fixed_date_list_with_entry_ends_0", args=["%19951224", "-fmy.rc"],
         files={"my.rc": "00001224 Christmas shopping\n"}, stdout=None),
    *both("holiday_list_year_out_of_range", ["%19951224", "-n", "-u", "400"],
          {"en": "\nkron: Abort, invalid year for computing Easter Sunday\n"
                 "Year must be in range (464...9999)\n",
           "de": "\nkron: Abbruch, unzul\x84ssiges Jahr f\x81r Ostertagsberechnung\n"
                 "Jahr mu\xe1 im Bereich (464...9999) sein\n"},
          status=125, stdout=None, with_tail=False),
    dict(name="write_error_on_standard_output", args=["-u", "%19951224"],
         stdout=None, check=full_device_check),
    dict(name="broken_pipe_ends_quietly", args=["-u", "%19951224"],
         stdout=None, check=broken_pipe_check),
    dict(name="closed_standard_descriptors", args=["-u", "%19951224"],
         stdout=None, check=closed_descriptors_check),
]


def sheet_check(wanted):
    """The output holds a calendar sheet (wanted True) or none."""
    def check(out, err, status, scratch):
        has = re.search(rb"(?m)^\s*(December 1995|1995)\s*$", out) is not None
        if has != wanted:
            return "sheet printed" if has else "no sheet printed"
        return None
    return check


# The sheet is left out when only a list was asked for (English edition,
# whose standard sheet has the weekdays as columns).
for args, wanted in (
        (["-n"], False), (["-c"], False), (["-n", "-j"], False),
        (["-c", "-s0"], False), (["-n", "-s0"], True), (["-n", "-s1"], True),
        (["-n", "-i-"], True), (["-n", "-i"], True), (["-n", "-b2"], True),
        (["-n", "1995"], True), (["-n", "12", "1995"], True), (["-n", "dec"], True),
        (["-n", "-u"], False), ([], True)):
    CASES.append(dict(name="sheet_" + re.sub(r"\W", "_", " ".join(args) or "plain"),
                      ed="en", args=["%19951224"] + args, stdout=None,
                      status=1 if "-c" in args else 0, check=sheet_check(wanted)))
