"""Response files: -R writes the arguments of a run, @FILE replays them.

Most cases read a response file and write the resulting argument vector back
with -R, so the written file shows exactly which arguments the reader gave.
"""

import os
import re
import resource
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

HEADER = re.compile(
    rb"; `kron' (response file|Antwortdatei) `([^']*)' -- "
    rb"\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\n;\n")


def written(path, *elements, word=None):
    """Check that the response file at path (in the working directory) holds
    the two header lines and then the elements, one per line."""
    def check(out, err, status, scratch):
        full = os.path.join(scratch, "work", path)
        if not os.path.exists(full):
            return "%s was not written" % path
        with open(full, "rb") as f:
            data = f.read()
        m = HEADER.match(data)
        if not m:
            return "bad header in %s: %r" % (path, data[:120])
        if m.group(2) != path.encode():
            return "header names %r" % m.group(2)
        if word is not None and m.group(1) != word:
            return "header word %r" % m.group(1)
        body = data[m.end():]
        want = b"".join(e.encode("latin-1") + b"\n" for e in elements)
        if body != want:
            return "%s holds %r, expected %r" % (path, body, want)
        return None
    return check


def not_written(path):
    def check(out, err, status, scratch):
        if os.path.exists(os.path.join(scratch, "work", path)):
            return "%s was written" % path
        return None
    return check


def cannot_write(path):
    """The message of error 115 for `path`, in the edition under test."""
    if rel.edition() == "de":
        return ("\nkron: Abbruch, kann Antwortdatei `%s' nicht schreiben\n"
                % path).encode()
    return ("\nkron: Abort, response file `%s' can't be written\n" % path).encode()


OLD = b"; an earlier run\n;\n" + b"-u\n" * 494  # 1,500 bytes
MANY = ["-vx=1224"] * 40  # a file of some 400 bytes


def left_intact(proc, cwd, names):
    """Error 115 for keep.rsp, the old file as it was, and nothing else in
    its directory than `names`."""
    if (proc.returncode, proc.stderr) != (115, cannot_write("keep.rsp")):
        return "status %d, stderr %r" % (proc.returncode, proc.stderr)
    with open(os.path.join(cwd, "keep.rsp"), "rb") as f:
        if f.read() != OLD:
            return "keep.rsp was changed"
    if sorted(os.listdir(cwd)) != sorted(names):
        return "left in the directory: %r" % sorted(os.listdir(cwd))
    return None


def under_file_size_limit(out, err, status, scratch):
    """A file size limit below the new file's size fails the write."""
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
    proc = rel.run(rel.kron(), ["-R", "keep.rsp"] + MANY + ["-u"], scratch,
                   preexec_fn=limit)
    return left_intact(proc, rel.scratch_dirs(scratch)[1], ["keep.rsp"])


def in_unwritable_directory(out, err, status, scratch):
    """A directory the user may not write: no temporary file, no change."""
    prefix = rel.unprivileged(scratch)
    if prefix is None:
        return None
    cwd = rel.scratch_dirs(scratch)[1]
    os.chmod(os.path.join(cwd, "keep.rsp"), 0o666)
    os.chmod(cwd, 0o555)
    try:
        proc = rel.run_prefixed(prefix, ["-Rkeep.rsp", "-u"], scratch)
    finally:
        os.chmod(cwd, 0o755)
    return left_intact(proc, cwd, ["keep.rsp"])


def replaced_through_link(out, err, status, scratch):
    """The file a symbolic link names is replaced and keeps its mode; the
    link stays; no temporary file is left."""
    cwd = rel.scratch_dirs(scratch)[1]
    os.symlink("real.rsp", os.path.join(cwd, "my.rsp"))
    os.chmod(os.path.join(cwd, "real.rsp"), 0o604)
    proc = rel.run(rel.kron(), ["-Rmy.rsp", "-u"], scratch)
    if proc.returncode != 0 or proc.stderr:
        return "status %d, stderr %r" % (proc.returncode, proc.stderr)
    if not os.path.islink(os.path.join(cwd, "my.rsp")):
        return "my.rsp is no longer a link"
    mode = os.stat(os.path.join(cwd, "real.rsp")).st_mode & 0o7777
    if mode != 0o604:
        return "real.rsp has mode %o" % mode
    if sorted(os.listdir(cwd)) != ["my.rsp", "real.rsp"]:
        return "left in the directory: %r" % sorted(os.listdir(cwd))
    with open(os.path.join(cwd, "real.rsp"), "rb") as f:
        data = f.read()
    m = HEADER.match(data)
    if not m or data[m.end():] != b"-u\n":
        return "real.rsp holds %r" % data
    return None


def into_redirected_stdout(out, err, status, scratch):
    """-R /dev/stdout with standard output appended to a file writes into
    that file, and the output follows; the file is not replaced behind the
    descriptor's back."""
    home, cwd = rel.scratch_dirs(scratch)
    path = os.path.join(cwd, "out")
    with open(path, "ab") as f:
        proc = subprocess.run([rel.kron(), "-R/dev/stdout", "%19951224", "-n"],
                              cwd=cwd, env=rel.clean_env(home), stdout=f,
                              stderr=subprocess.PIPE, timeout=10)
    with open(path, "rb") as f:
        data = f.read()
    m = HEADER.match(data)
    if proc.returncode != 0 or not m:
        return "status %d, the file holds %r" % (proc.returncode, data[:200])
    if not data[m.end():].startswith(b"%19951224\n-n\n") or out not in data:
        return "the file holds %r" % data[:300]
    return None


def too_many_message(scratch):
    """The message of the argument limit, then the usage line and the hint
    as every usage error shows them."""
    if rel.edition() == "de":
        line = b"kron: zu viele Argumente -- mehr als 100000\n"
    else:
        line = b"kron: too many arguments -- more than 100000\n"
    reference = rel.run(rel.kron(), ["%0"], scratch).stderr
    return line + reference.split(b"\n", 1)[1]


# How long a run at the argument limit may take: a sanitizer build on a
# loaded machine needs over twenty seconds for 100,000 arguments (the vector
# grows by a fixed step, and each step copies it); an endless read never
# ends.
LIMIT_SECONDS = 120


def endless_arguments(out, err, status, scratch):
    """An endless response file (a pipe of "yes") ends at the limit with the
    message, instead of filling the memory."""
    home, cwd = rel.scratch_dirs(scratch)
    yes = subprocess.Popen(["yes", "--", "-u"], stdout=subprocess.PIPE)
    try:
        proc = subprocess.run([rel.kron(), "@/dev/stdin"], cwd=cwd,
                              env=rel.clean_env(home), stdin=yes.stdout,
                              capture_output=True, timeout=LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        return "still reading after %d s" % LIMIT_SECONDS
    finally:
        yes.kill()
        yes.wait()
    if (proc.returncode, proc.stderr) != (126, too_many_message(scratch)):
        return "status %d, stderr %r" % (proc.returncode, proc.stderr[:200])
    return None


def at_the_limit(out, err, status, scratch):
    """The arguments of response file and command line count together:
    100000 are taken, one more is refused."""
    ok = rel.run(rel.kron(), ["@limit.rsp", "%19951224", "-n"], scratch,
                 timeout=LIMIT_SECONDS)
    if ok.returncode != 0 or ok.stderr or b"1995" not in ok.stdout:
        return "100000 arguments: status %d, %r" % (ok.returncode, ok.stderr[:200])
    over = rel.run(rel.kron(), ["@limit.rsp", "%19951224", "-n", "-n"],
                   scratch, timeout=LIMIT_SECONDS)
    if (over.returncode, over.stdout, over.stderr) != (
            126, b"", too_many_message(scratch)):
        return "100001 arguments: status %d, %r" % (over.returncode,
                                                    over.stderr[:200])
    return None


SEVENTY = "".join("-u\n" for _ in range(69)) + "--debug=handled\n"

CASES = [
    # Writing.
    dict(name="write_joins_option_arguments_en", ed="en",
         args=["-R", "my.rsp", "-u", "-b", "3", "%19951224", "1996"],
         stdout=None, check=written("my.rsp", "-u", "-b3", "%19951224", "1996",
                                    word=b"response file")),
    dict(name="write_header_word_de", ed="de",
         args=["-Rmy.rsp", "-u"], stdout="",
         check=written("my.rsp", "-u", word=b"Antwortdatei")),
    dict(name="write_leaves_out_response_file_options",
         args=["-u", "--response-file=a.rsp", "/Rb.rsp", "--resp=c.rsp",
               "--RESPONSE-FILE=my.rsp"],
         stdout="",
         check=written("my.rsp", "-u", "--RESPONSE-FILE=my.rsp")),
    dict(name="write_replaces_an_existing_file",
         args=["-Rmy.rsp", "-u"], files={"my.rsp": "old contents\n"},
         stdout="", check=written("my.rsp", "-u")),

    # Reading: the lines of a response file become arguments.
    dict(name="read_line_rules",
         args=["@in.rsp", "-Rout.rsp"],
         files={"in.rsp": "; a comment\n"
                          "   -b \t 3 extra\n"
                          "-u -n\n"
                          "--\n"
                          "%\n"
                          "-%\n"
                          "\n"
                          "%19951224"},
         stdout=None,
         check=written("out.rsp", "-b3", "-u", "%19951224")),
    dict(name="read_does_not_nest",
         args=["-u", "-Rout.rsp", "@in.rsp"],
         files={"in.rsp": "@other.rsp\n", "other.rsp": "-n\n"},
         stdout="",
         check=written("out.rsp", "-u", "@other.rsp")),
    dict(name="read_missing_file_is_dropped",
         args=["@nosuch.rsp", "-u", "-Rout.rsp"], stdout="",
         check=written("out.rsp", "-u")),
    dict(name="read_along_the_search_path",
         args=["@in.rsp", "-Rout.rsp"], files={"~/in.rsp": "-u\n"},
         stdout="", check=written("out.rsp", "-u")),
    dict(name="read_from_environment",
         args=["-Rout.rsp"], env={"KRON": "@in.rsp"},
         files={"in.rsp": "-u\n-b 3\n"}, stdout=None,
         check=written("out.rsp", "-u", "-b3")),
    dict(name="read_seventy_arguments_all_evaluated",
         args=["@in.rsp", "-Rout.rsp"], files={"in.rsp": SEVENTY},
         stdout="",
         stderr=None,
         check=written("out.rsp", *(["-u"] * 69 + ["--debug=handled"]))),
    dict(name="replay_writes_no_file_again",
         args=["@my.rsp"], files={"my.rsp": "; `kron' response file `my.rsp'"
                                            " -- 1996/01/01 00:00:00\n;\n"
                                            "-u\n"},
         stdout="", check=not_written("out.rsp")),

    # Trace messages and failures.
    dict(name="trace_success_handled_en", ed="en",
         args=["--debug=handled", "-Rmy.rsp", "-u"], stdout="",
         stderr="Try to write response file `my.rsp'... success\n"),
    dict(name="trace_success_handled_de", ed="de",
         args=["--debug=handled", "-Rmy.rsp", "-u"], stdout="",
         stderr="Versuche Antwortdatei `my.rsp' zu schreiben... Erfolg\n"),
    dict(name="trace_seventy_arguments_en", ed="en",
         args=["@in.rsp", "-Rout.rsp"], files={"in.rsp": SEVENTY},
         stdout="", stderr="Try to write response file `out.rsp'... success\n"),
    # A failed write ends the run with 115 at every debug level.
    dict(name="failure_reported_when_handled_en", ed="en",
         args=["--debug=handled", "-Rmissing/my.rsp", "-u"], stdout="",
         stderr="\nkron: Abort, response file `missing/my.rsp' can't be"
                " written\n",
         status=115),
    dict(name="failure_traced_when_unhandled_en", ed="en",
         args=["--debug=unhandled", "-Rmissing/my.rsp", "-u"], stdout="",
         stderr="Try to write response file `missing/my.rsp'... failed\n"
                "\nkron: Abort, response file `missing/my.rsp' can't be"
                " written\n",
         status=115),
    dict(name="failure_fatal_at_abort_en", ed="en",
         args=["--debug=abort", "-R", "missing/my.rsp", "-u"], stdout="",
         stderr="Try to write response file `missing/my.rsp'... failed\n"
                "\nkron: Abort, response file `missing/my.rsp' can't be"
                " written\n",
         status=115),
    dict(name="failure_fatal_at_abort_de", ed="de",
         args=["--debug=abort", "-R", "missing/my.rsp", "-u"], stdout="",
         stderr="Versuche Antwortdatei `missing/my.rsp' zu schreiben..."
                " Versagt\n"
                "\nkron: Abbruch, kann Antwortdatei `missing/my.rsp' nicht"
                " schreiben\n",
         status=115),
    # The old file survives every failed write.
    dict(name="failure_under_file_size_limit_keeps_the_old_file",
         files={"keep.rsp": OLD}, stdout=None, check=under_file_size_limit),
    dict(name="failure_in_unwritable_directory_keeps_the_old_file",
         files={"keep.rsp": OLD}, stdout=None, check=in_unwritable_directory),
    dict(name="failure_on_a_directory_en", ed="en", args=["-Rd", "-u"],
         dirs=["d"], stdout="", status=115,
         stderr="\nkron: Abort, response file `d' can't be written\n"),
    dict(name="failure_on_a_directory_de", ed="de", args=["-Rd", "-u"],
         dirs=["d"], stdout="", status=115,
         stderr="\nkron: Abbruch, kann Antwortdatei `d' nicht schreiben\n"),
    dict(name="write_into_redirected_standard_output",
         args=["%19951224", "-n"], stdout=None, check=into_redirected_stdout),
    dict(name="write_through_a_link_keeps_link_and_mode",
         files={"real.rsp": OLD}, stdout=None, check=replaced_through_link),
    # The number of arguments is limited.
    dict(name="endless_response_file_ends_at_the_limit", stdout=None,
         check=endless_arguments),
    dict(name="limit_counts_response_file_and_command_line", stdout=None,
         files={"limit.rsp": "-u\n" * 99998}, check=at_the_limit),
    dict(name="failure_lost_at_close_is_fatal_at_abort",
         args=["--debug=abort", "-R/dev/full", "-u"], stdout="",
         stderr=None, status=115),
]
