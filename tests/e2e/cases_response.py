"""Response files: -R writes the arguments of a run, @FILE replays them.

Most cases read a response file and write the resulting argument vector back
with -R, so the written file shows exactly which arguments the reader gave.
"""

import os
import re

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
    dict(name="failure_lost_at_close_is_fatal_at_abort",
         args=["--debug=abort", "-R/dev/full", "-u"], stdout="",
         stderr=None, status=115),
]
