"""Finding and reading resource, include and response files.

The search order is shown through response files: every candidate place
holds a file naming its place, and -R writes back the arguments that were
read. Resource file cases pin the date to 24 December 1995 with -c and look
for the texts of the lines in the list.
"""

import os
import shutil
import sys

from cases_response import written

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

DATE = "%19951224"


def unreadable_texts(path):
    """The --debug warning and the abort message for an unreadable file."""
    if rel.edition() == "de":
        return ("Datei `%s' gefunden, aber nicht lesbar (Permission denied).\n"
                % path,
                "\nkron: Abbruch, Lesefehler in Datei `%s' (Permission denied)\n"
                % path)
    return ("File `%s' found, but it cannot be read (Permission denied).\n" % path,
            "\nkron: Abort, read error in file `%s' (Permission denied)\n" % path)


def failed_trace_of(path):
    if rel.edition() == "de":
        return trace_de("Resourcen", (path, False))
    return trace_en("resource", (path, False))


def unreadable(level, want_status, want_err, listed=None):
    """A resource file that exists but may not be read, run by an
    unprivileged user: the search goes on as for a missing file; --debug
    names it, the abort level ends with its real reason. want_err takes the
    warning and the abort message and gives ("is", the expected standard
    error), or ("holds" / "ends", a text it holds or ends with)."""
    def check(out, err, status, scratch):
        prefix = rel.unprivileged(scratch)
        if prefix is None:
            return None
        os.chmod(os.path.join(rel.scratch_dirs(scratch)[1], "rc"), 0o000)
        args = [DATE, "-c", "-frc"] + ([level] if level else [])
        proc = rel.run_prefixed(prefix, args, scratch)
        warning, abort = unreadable_texts("rc")
        kind, want = want_err(warning, abort)
        got = proc.stderr.decode("latin-1")
        if proc.returncode != want_status:
            return "status %d, expected %d; stderr %r" % (
                proc.returncode, want_status, got)
        if ((kind == "is" and got != want) or (kind == "holds" and want not in got)
                or (kind == "ends" and not got.endswith(want))):
            return "stderr %r; expected it %s %r" % (got, kind, want)
        if listed is not None and listed.encode() not in proc.stdout:
            return "the list lacks %r" % listed
        return None
    return check


def lists(*texts, lacks=()):
    """Standard output holds every text (and none of `lacks`)."""
    def check(out, err, status, scratch):
        for text in texts:
            if text.encode("latin-1") not in out:
                return "output lacks %r" % text
        for text in lacks:
            if text.encode("latin-1") in out:
                return "output holds %r" % text
        return None
    return check


def trace_en(kind, *attempts):
    return "".join("Try to open %s file `%s'... %s\n"
                   % (kind, path, "success" if ok else "failed")
                   for path, ok in attempts)


def trace_de(kind, *attempts):
    return "".join("Versuche %s-Datei `%s' zu \x94ffnen... %s\n"
                   % (kind, path, "Erfolg" if ok else "Versagt")
                   for path, ok in attempts)


# Candidate places of the search, in order, each with the marker argument its
# file holds.
PLACES = [
    ("in.rsp", "%19950101"),
    ("~/in.rsp", "%19950102"),
    ("d1/in.rsp", "%19950103"),
    ("d2/in.rsp", "%19950104"),
    ("~/usr/in.rsp", "%19950105"),
    ("~/lib/kron-lib/in.rsp", "%19950106"),
    ("sys/in.rsp", "%19950107"),
]
SEARCH_ENV = {"DPATH": "{CWD}/d1:d2", "KRON_USR_LIBDIR": "usr",
              "KRON_SYS_LIBDIR": "{CWD}/sys"}


def search_case(first):
    places = PLACES[first:]
    return dict(name="search_order_%d_%s" % (first, places[0][0].replace("/", "_")),
                args=["-u", "-Rout.rsp", "@in.rsp"], env=SEARCH_ENV,
                files={path: "%s\n" % marker for path, marker in places},
                stdout=None,
                check=written("out.rsp", "-u", places[0][1]))


CASES = [search_case(i) for i in range(len(PLACES))] + [
    dict(name="search_nothing_found_drops_the_argument",
         args=["-u", "-Rout.rsp", "@in.rsp"], env=SEARCH_ENV, stdout="",
         check=written("out.rsp", "-u")),
    dict(name="search_name_with_directory_only_as_given",
         args=["-u", "-Rout.rsp", "@sub/in.rsp"], env=SEARCH_ENV,
         files={"~/sub/in.rsp": "-b1\n", "sys/sub/in.rsp": "-b2\n",
                "d1/sub/in.rsp": "-b3\n"},
         stdout="", check=written("out.rsp", "-u")),
    dict(name="search_without_home_skips_the_home_places",
         args=["-u", "-Rout.rsp", "@in.rsp"],
         env=dict(SEARCH_ENV, HOME=None, DPATH=None),
         files={"~/in.rsp": "-b1\n", "~/lib/kron-lib/in.rsp": "-b2\n",
                "sys/in.rsp": "%19950107\n"},
         stdout=None, check=written("out.rsp", "-u", "%19950107")),
    dict(name="search_relative_dpath_element_is_a_directory",
         args=["-u", "-Rout.rsp", "@in.rsp"], env={"DPATH": "cal"},
         files={"cal/in.rsp": "%19950103\n", "calin.rsp": "-b1\n"},
         stdout=None, check=written("out.rsp", "-u", "%19950103")),
    dict(name="search_skips_a_directory_of_that_name",
         args=["-u", "-Rout.rsp", "@in.rsp"], dirs=["in.rsp"],
         files={"~/in.rsp": "%19950102\n"},
         stdout=None, check=written("out.rsp", "-u", "%19950102")),

    # Trace messages of the resource file search.
    dict(name="trace_all_en", ed="en",
         args=[DATE, "-c", "--debug=all"],
         files={"~/lib/kron-lib/kronrc": "00001224 from the library\n"},
         stdout=None, check=lists("from the library"),
         stderr="\n" + trace_en("resource", ("kronrc", False),
                                ("{HOME}/kronrc", False),
                                ("{HOME}/lib/kron-lib/kronrc", True))),
    dict(name="trace_all_de", ed="de",
         args=[DATE, "-c", "--debug=all"],
         files={"~/lib/kron-lib/kronrc": "00001224 from the library\n"},
         stdout=None, check=lists("from the library"),
         stderr="\n" + trace_de("Resourcen", ("kronrc", False),
                                ("{HOME}/kronrc", False),
                                ("{HOME}/lib/kron-lib/kronrc", True))),
    dict(name="trace_handled_only_success_en", ed="en",
         args=[DATE, "-c", "--debug=handled"],
         files={"~/kronrc": "00001224 from home\n"},
         stdout=None, check=lists("from home"),
         stderr="\n" + trace_en("resource", ("{HOME}/kronrc", True))),
    dict(name="trace_internal_nothing",
         args=[DATE, "-c", "--debug=internal"],
         files={"~/kronrc": "00001224 from home\n"},
         stdout=None, check=lists("from home")),
    dict(name="not_found_at_abort_en", ed="en",
         args=[DATE, "-c", "--debug=abort", "-fnosuch.rc"], stdout="",
         stderr="\n" + trace_en("resource", ("nosuch.rc", False),
                                ("{HOME}/nosuch.rc", False),
                                ("{HOME}/lib/kron-lib/nosuch.rc", False),
                                ("/usr/lib/kron-lib/nosuch.rc", False))
         + "\nkron: Abort, file `nosuch.rc' not found\n",
         status=118),
    dict(name="not_found_at_abort_de", ed="de",
         args=[DATE, "-c", "--debug=abort", "-f/nosuch.rc"], stdout="",
         stderr="\n" + trace_de("Resourcen", ("/nosuch.rc", False))
         + "\nkron: Abbruch, Datei `/nosuch.rc' nicht gefunden\n",
         status=118),
    # A file found but not readable, at each debug level.
    *[dict(name="unreadable_at_" + level, stdout=None,
           files={"rc": "00001224 hidden\n"},
           check=unreadable(option, status, expect))
      for level, option, status, expect in [
          ("off", None, 1, lambda w, a: ("is", "")),
          ("internal", "--debug", 1, lambda w, a: ("is", w)),
          ("handled", "--debug=handled", 1, lambda w, a: ("is", w)),
          ("unhandled", "--debug=unhandled", 1,
           lambda w, a: ("holds", failed_trace_of("rc") + w)),
          ("all", "--debug=all", 1,
           lambda w, a: ("holds", failed_trace_of("rc") + w)),
          ("abort", "--debug=abort", 109, lambda w, a: ("ends", a))]],
    dict(name="unreadable_then_found_further_on", stdout=None,
         files={"rc": "00001224 hidden\n", "~/rc": "00001224 from home\n"},
         check=unreadable("--debug", 0, lambda w, a: ("is", w),
                          listed="from home")),
    dict(name="not_found_below_abort_is_skipped",
         args=[DATE, "-c", "--debug=unhandled", "-fnosuch.rc+my.rc"],
         files={"my.rc": "00001224 second file\n"},
         stdout=None, stderr=None, check=lists("second file")),

    # Reading resource files.
    dict(name="read_line_rules",
         args=[DATE, "-c"],
         files={"kronrc": "; a comment\n"
                          "\n   \t\n"
                          "   00001224 indented\n"
                          "00001224 continued \\\n"
                          "line; not a comment\n"
                          "00001225 another day\n"
                          "00001224 last line without newline"},
         stdout=None,
         check=lists(" indented", " continued line; not a comment",
                     " last line without newline", lacks=["another day"])),
    dict(name="read_long_line_is_cut",
         args=[DATE, "-c"],
         files={"kronrc": "00001224 " + "x" * 1991 + "\n00001224 next\n"},
         stdout=None,
         check=lists("x" * 990, " next", lacks=["x" * 1015])),
    dict(name="read_binary_content",
         args=[DATE, "-c"],
         files={"kronrc": b"\x00\x01\xfe\xff\x00\n\x00\x84\x00"
                          b"00001224 after binary\x00hidden\n\xff\x00"},
         stdout=None, check=lists(" after binary", lacks=["hidden"])),
    dict(name="read_error_en", ed="en",
         args=[DATE, "-c", "-f/proc/self/mem"], stdout="",
         stderr="\nkron: Abort, read error in file `/proc/self/mem' "
                "unmanaged internal error (109)\n",
         status=109),
    dict(name="invalid_line_start_en", ed="en",
         args=[DATE, "-c"],
         files={"kronrc": "00001224 fine\n\\\n\n  @e+1 bad\n"}, stdout="",
         stderr="\nkron: Abort, invalid date part in resource file `kronrc'\n"
                "Line 4: @e+1 bad\n",
         status=123),

    # Include lines.
    dict(name="include_user_and_library_files_en", ed="en",
         args=[DATE, "-c", "--debug=handled"],
         env={"KRON_SYS_LIBDIR": "{CWD}/sys"},
         files={"kronrc": "#include \"inc.rc\"\n#INCLUDE < lib.rc >\n",
                "inc.rc": "00001224 from inc\n",
                "sys/lib.rc": "00001224 from lib\n"},
         stdout=None, check=lists("from inc", "from lib"),
         stderr="\n" + trace_en("resource", ("kronrc", True))
         + trace_en("include", ("inc.rc", True), ("{CWD}/sys/lib.rc", True))),
    dict(name="include_malformed_en", ed="en",
         args=[DATE, "-c"],
         files={"kronrc": "00001224 fine\n#include \"inc.rc>\n",
                "inc.rc": "00001224 from inc\n"},
         stdout="",
         stderr="\nkron: Abort, malformed #include in resource file `kronrc'\n"
                "Line 2: #include \"inc.rc>\n",
         status=120),
    dict(name="include_nested_en", ed="en",
         args=[DATE, "-c"],
         files={"kronrc": "#include \"inc.rc\"\n",
                "inc.rc": "; inner\n#include \"other.rc\"\n",
                "other.rc": "00001224 other\n"},
         stdout="",
         stderr="\nkron: Abort, invalid sub-#include in resource file "
                "`inc.rc'\nLine 2: #include \"other.rc\"\n",
         status=119),
    dict(name="include_missing_is_skipped",
         args=[DATE, "-c"],
         files={"kronrc": "#include \"nosuch.rc\"\n00001224 still read\n"},
         stdout=None, check=lists("still read")),
]

# The fatal faults of reading in the German edition's words (CP850):
# name, extra arguments, files, message after the prefix, status.
GERMAN_FAULTS = [
    ("read_error_de", ["-f/proc/self/mem"], {},
     "Lesefehler in Datei `/proc/self/mem' unbehandelter interner Fehler (109)",
     109),
    ("invalid_line_start_de", [],
     {"kronrc": "00001224 fine\n\\\n\n  *d10 bad\n"},
     "unzul\x84ssiger Datumeintrag in Resourcen-Datei `kronrc'\n"
     "Zeile 4: *d10 bad", 123),
    ("include_malformed_de", [],
     {"kronrc": "00001224 fine\n#include inc.rc\n", "inc.rc": "00001224 x\n"},
     "mi\xe1gebildetes #include in Resourcen-Datei `kronrc'\n"
     "Zeile 2: #include inc.rc", 120),
    ("include_nested_de", [],
     {"kronrc": "#include \"inc.rc\"\n",
      "inc.rc": "; inner\n#include <other.rc>\n"},
     "unzul\x84ssiges Sub-#include in Resourcen-Datei `inc.rc'\n"
     "Zeile 2: #include <other.rc>", 119),
]
CASES += [dict(name=name, ed="de", args=[DATE, "-c"] + extra, files=files,
               stdout="", stderr="\nkron: Abbruch, " + message + "\n",
               status=status)
          for name, extra, files, message, status in GERMAN_FAULTS]


# Many include lines: their files are read ahead by worker threads while
# the lines before them are matched. Whatever the files hold, the run is
# the one a single processor makes, which reads each file only when it
# gets to its line.
def same_on_one_processor(args, env=None, texts=(), lacks=()):
    def check(out, err, status, scratch):
        fault = lists(*texts, lacks=lacks)(out, err, status, scratch)
        if fault is not None:
            return fault
        taskset = shutil.which("taskset")
        if taskset is None:
            return None
        one = rel.run_prefixed([taskset, "-c", "0"], args, scratch, env)
        if (one.stdout, one.stderr, one.returncode) != (out, err, status):
            return ("on one processor: status %d, stdout %r, stderr %r"
                    % (one.returncode, one.stdout[-300:], one.stderr[-300:]))
        return None
    return check


def many_includes(n, line_of=None):
    """A kronrc of n include lines, inc/NN.rc each, and their files: a line
    for the day and one for the day before."""
    files = {"kronrc": ""}
    for i in range(n):
        name = "inc/%02d.rc" % i
        files["kronrc"] += (line_of(i, name) if line_of else
                            "#include \"%s\"\n" % name)
        files[name] = "00001224 included %02d\n00001223 not today %02d\n" % (i, i)
    return files


def mixed_include_line(i, name):
    special = {
        3: "#include \"%s\"\n" % name,  # sets a local a=1225
        6: "; #include \"%s\"\n" % name,
        7: "#include \"%s\\\n%s\"\n" % (name[:3], name[3:]),
        9: "#include <lib.rc>\n",
        11: "#include \"missing.rc\"\n",
        12: "#include \"adir\"\n",
        13: "#include \"big.rc\"\n",
        14: "#include \"empty.rc\"\n",
        15: "b=0101\n#include \"%s\"\n" % name,
    }
    if i in special:
        return special[i]
    return ("  \t#include \"%s\"\n" if i % 5 == 1 else "#include \"%s\"\n") % name


MIXED = many_includes(40, mixed_include_line)
MIXED["kronrc"] = "a=1224\n" + MIXED["kronrc"]
MIXED["inc/03.rc"] = "a=1225\n0000@a local a\n"
MIXED["inc/04.rc"] = "0000@a sees 1224\n"
MIXED["sys/lib.rc"] = "00001224 from lib\n"
MIXED["adir/x"] = "not a resource file\n"
MIXED["big.rc"] = "00001225 big\n" * 6000 + "00001224 end of big\n"
MIXED["empty.rc"] = ""
MIXED_ARGS = [DATE, "-c"]
MIXED_ENV = {"KRON_SYS_LIBDIR": "{CWD}/sys"}

CASES += [
    dict(name="includes_read_ahead", args=MIXED_ARGS, env=MIXED_ENV,
         files=MIXED, stdout=None,
         check=same_on_one_processor(
             MIXED_ARGS, MIXED_ENV,
             texts=["included %02d" % i for i in (0, 1, 2, 5, 7, 8, 10, 16, 39)]
             + ["sees 1224", "from lib", "end of big"],
             lacks=["included 06", "local a", "not today"])),
    dict(name="includes_read_ahead_year", args=[DATE, "-cy"],
         files=many_includes(30), stdout=None,
         check=same_on_one_processor([DATE, "-cy"],
                                     texts=["included 29", "not today 00"])),
    dict(name="includes_read_ahead_fault_in_an_include_en", ed="en",
         args=[DATE, "-c"],
         files=dict(many_includes(30),
                    **{"inc/19.rc": "00001224 fine\n  @e+1 bad\n"}),
         stdout="",
         stderr="\nkron: Abort, invalid date part in resource file "
                "`inc/19.rc'\nLine 2: @e+1 bad\n",
         status=123),
    dict(name="includes_read_ahead_malformed_en", ed="en",
         args=[DATE, "-c"],
         files=many_includes(30, lambda i, name: "#include \"%s\"\n" % name
                             if i != 25 else "#include %s\n" % name),
         stdout="",
         stderr="\nkron: Abort, malformed #include in resource file "
                "`kronrc'\nLine 26: #include inc/25.rc\n",
         status=120),
    dict(name="includes_read_ahead_nested_en", ed="en",
         args=[DATE, "-c"],
         files=dict(many_includes(30),
                    **{"inc/15.rc": "#include \"inc/00.rc\"\n"}),
         stdout="",
         stderr="\nkron: Abort, invalid sub-#include in resource file "
                "`inc/15.rc'\nLine 1: #include \"inc/00.rc\"\n",
         status=119),
    # A debug level traces each search as it happens: nothing is read
    # ahead, and the traces come in the order of the lines.
    dict(name="includes_traced_in_order_en", ed="en",
         args=[DATE, "-c", "--debug=handled"],
         files=many_includes(12), stdout=None,
         check=lists("included 00", "included 11"),
         stderr="\n" + trace_en("resource", ("kronrc", True))
         + trace_en("include", *[("inc/%02d.rc" % i, True)
                                 for i in range(12)])),
]
