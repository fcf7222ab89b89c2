#!/usr/bin/env python3
"""Mail under load: 20 runs of kron -m in parallel, sharing one TMPDIR, with
a test double of `mail` first on PATH. Each run must deliver exactly its own
output (the subject line, an empty line, then what the same run prints
without -m), the 20 bodies must differ, and TMPDIR must be empty after.

Usage: parallel_mail.py --kron PATH [--edition en|de] [--runs N]
Also called from tests/e2e/cases_determinism.py.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SUBJECT = re.compile(rb"Subject: (Mail from|Post von) kron "
                     rb"\(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\)\n\n")

DOUBLE = """#!/bin/sh
cat > "$MAIL_OUT/body.$RUN_ID.tmp" && mv "$MAIL_OUT/body.$RUN_ID.tmp" "$MAIL_OUT/body.$RUN_ID"
echo "$*" > "$MAIL_OUT/argv.$RUN_ID"
"""


def parallel_mail(kron, runs=20, extra_env=None):
    """None when all is well, else the first problem found."""
    with tempfile.TemporaryDirectory(prefix="kron-rel-pmail-") as top:
        bin_dir = os.path.join(top, "bin")
        tmp = os.path.join(top, "tmp")
        out_dir = os.path.join(top, "out")
        home = os.path.join(top, "home")
        for d in (bin_dir, tmp, out_dir, home):
            os.makedirs(d)
        double = os.path.join(bin_dir, "mail")
        with open(double, "w") as f:
            f.write(DOUBLE)
        os.chmod(double, 0o755)
        base = {"PATH": bin_dir + ":/usr/bin:/bin", "HOME": home, "TZ": "UTC",
                "TMPDIR": tmp, "MAIL_OUT": out_dir}
        base.update(extra_env or {})

        def args_of(i):
            # A different actual day in each run: every output differs.
            return ["%%1995%02d%02d" % (1 + i % 12, 1 + i), "-n"]

        def one(i):
            env = dict(base, RUN_ID=str(i))
            mailed = subprocess.run([kron] + args_of(i) + ["-muser%d@example.invalid" % i],
                                    env=env, cwd=home, capture_output=True, timeout=60)
            plain = subprocess.run([kron] + args_of(i), env=env, cwd=home,
                                   capture_output=True, timeout=60)
            return i, mailed, plain

        with ThreadPoolExecutor(max_workers=runs) as pool:
            results = list(pool.map(one, range(runs)))
        bodies = set()
        for i, mailed, plain in results:
            if mailed.returncode != 0 or mailed.stdout or mailed.stderr:
                return "run %d: status %d, stdout %r, stderr %r" % (
                    i, mailed.returncode, mailed.stdout[:100], mailed.stderr[:300])
            path = os.path.join(out_dir, "body.%d" % i)
            if not os.path.exists(path):
                return "run %d: mail was not sent" % i
            with open(path, "rb") as f:
                body = f.read()
            with open(os.path.join(out_dir, "argv.%d" % i)) as f:
                if f.read().strip() != "user%d@example.invalid" % i:
                    return "run %d: mail got the wrong address" % i
            head = SUBJECT.match(body)
            if not head:
                return "run %d: no subject line: %r" % (i, body[:100])
            if body[head.end():] != plain.stdout:
                return "run %d: the body is not the run's own output" % i
            bodies.add(body[head.end():])
        if len(bodies) != runs:
            return "only %d distinct bodies of %d" % (len(bodies), runs)
        left = os.listdir(tmp)
        if left:
            return "files left in TMPDIR: %s" % left
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", required=True)
    parser.add_argument("--runs", type=int, default=20)
    opts = parser.parse_args()
    problem = parallel_mail(os.path.abspath(opts.kron), opts.runs)
    if problem:
        print("parallel mail: " + problem)
        print("0 passed, 1 failed")
        return 1
    print("parallel mail: %d runs, %d distinct bodies, TMPDIR empty" % (opts.runs, opts.runs))
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
