#!/usr/bin/env python3
"""What a user installs: the install tree in a scratch prefix, manual pages
that render without warnings, the sample resource file running clean, and
the bash completion offering options and argument words."""

import argparse
import os
import subprocess
import sys
import tempfile

failures = []


def check(cond, message):
    if not cond:
        failures.append(message)


def report():
    """Prints the failures; the exit status."""
    for f in failures:
        print("FAIL " + f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


def install_tree(build):
    with tempfile.TemporaryDirectory() as prefix:
        res = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                             capture_output=True, text=True)
        check(res.returncode == 0, "cmake --install failed: " + res.stderr)
        for path in ("bin/kron", "share/man/man1/kron.1", "share/man/de/man1/kron.1",
                     "share/doc/kron/kronrc.sample", "share/doc/kron/kronrc.de.sample",
                     "share/bash-completion/completions/kron"):
            check(os.path.isfile(os.path.join(prefix, path)), "not installed: " + path)


def manual_pages(source):
    for page in ("share/man/kron.1", "share/man/de/kron.1"):
        path = os.path.join(source, page)
        res = subprocess.run(["groff", "-man", "-ww", "-z", "-K", "utf-8", path],
                             capture_output=True, text=True)
        check(res.returncode == 0 and res.stderr == "",
              "%s does not render cleanly: %s" % (page, res.stderr))
        check(os.path.getsize(path) > 1000, page + " is empty")


def sample(source, programs):
    for prog, edition, name in ((programs[0], "en", "kronrc.sample"),
                                (programs[1], "de", "kronrc.de.sample")):
        path = os.path.join(source, "share", name)
        with tempfile.TemporaryDirectory() as home:
            env = {"PATH": "/usr/bin:/bin", "HOME": home, "TZ": "UTC"}
            res = subprocess.run([prog, "%20261222", "-f" + path, "-cy"], env=env,
                                 cwd=home, capture_output=True)
            check(res.returncode == 0 and res.stderr == b"",
                  "sample file with %s: status %d, %r" % (prog, res.returncode, res.stderr))
            out = res.stdout.decode("latin-1")
            for text in SAMPLE_LINES[edition]:
                check(text in out, "sample output of %s lacks %r" % (prog, text))


# Texts the year list of 2026 must show (both editions print the text part
# unchanged, whatever their date format).
SAMPLE_LINES = {
    "en": ["Ada's 46'th birthday", "Good Friday", "Memorial Day", "Thanksgiving",
           "Monday of week 2", "A week after St. Patrick's Day"],
    "de": ["Adas 46 Geburtstag", "Karfreitag", "Muttertag", "Erntedank",
           "Montag der 2. Woche", "Eine Woche nach dem Namenstag"],
}


def completion(source):
    script = os.path.join(source, "share/kron.bash")

    # Sourced by hand, without bash-completion, and with a COMP_WORDBREAKS
    # that lacks = and @, the replies are whole words (the terminal tests
    # drive a real bash).
    def offers(*words):
        line = " ".join(words)
        code = ('source "%s"; COMP_WORDBREAKS=$\' \\t\\n\'; COMP_LINE=\'%s\'; '
                'COMP_POINT=%d; COMP_WORDS=(%s); COMP_CWORD=%d; _kron; '
                'printf "%%s\\n" "${COMPREPLY[@]}"' %
                (script, line, len(line), " ".join("'%s'" % w for w in words),
                 len(words) - 1))
        res = subprocess.run(["bash", "-c", code], capture_output=True, text=True)
        return res.stdout.split()

    check("--holiday-list" in offers("kron", "--hol"), "--hol does not offer --holiday-list")
    check(offers("kron", "--type=") == ["--type=special", "--type=standard"],
          "--type= offers %r" % offers("kron", "--type="))
    check(offers("kron", "--debug=a") == ["--debug=all", "--debug=abort"],
          "--debug=a offers %r" % offers("kron", "--debug=a"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--kron", required=True)
    parser.add_argument("--kron-de", required=True)
    opts = parser.parse_args()
    install_tree(opts.build)
    manual_pages(opts.source)
    sample(opts.source, [opts.kron, opts.kron_de])
    completion(opts.source)
    return report()


if __name__ == "__main__":
    sys.exit(main())
