"""Determinism: with the date pinned by %DATE, the output is the same bytes
under every time zone from UTC-12 to UTC+14 and an invalid one, with
LC_ALL C or unset, and from one run to the next; under a UTF-8 locale it is
the same text in UTF-8.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

# POSIX zone names: the sign is the offset west of Greenwich.
ZONES = ["XXX%+d" % -h for h in range(-12, 15)] + [
    "Pacific/Kiritimati", "Etc/GMT+12", "Europe/Berlin", "Nowhere/Invalid", ""]
LOCALES = [{"LC_ALL": "C"}, {"LC_ALL": "C.UTF-8"}, {"LC_ALL": None},
           {"LC_ALL": None, "LANG": "de_DE.UTF-8"}]


def speaks_utf8(env):
    name = env.get("LC_ALL") or env.get("LANG") or "C"
    return "utf" in name.lower() and rel.locale_available(name)


def same_everywhere(args):
    def check(out, err, status, scratch):
        variants = [{"TZ": z} for z in ZONES] + LOCALES + [{}]
        for env in variants:
            p = rel.run(rel.kron(), args, scratch, env)
            want = (status, out, err)
            if speaks_utf8(env):
                want = (status, rel.cp850_as_utf8(out), rel.cp850_as_utf8(err))
            if (p.returncode, p.stdout, p.stderr) != want:
                return "differs with %r (status %d)" % (env, p.returncode)
        return None
    return check


RC = ("00001224 fixed day every year\n"
      "0000@e-2 Good Friday\n"
      "00001299 last day of December\n"
      "1995*w52 Monday of week 52\n"
      "1995*d360 day 360\n"
      "00001224 in %d days, %n+10, %b1960 birthday\n")

RUNS = [
    ("sheet", ["%19951224"]),
    ("year_sheets", ["%19951224", "1995"]),
    ("reform_month", ["%17520914", "-j", "9", "1752"]),
    ("holiday_list", ["%19951224", "-n"]),
    ("fixed_list_year", ["%19951224", "-cy", "-frc"]),
    ("fixed_list_week", ["%19951227", "-cw", "-frc"]),
    ("fixed_list_month_origin", ["%19951227", "-cm", "-a", "-frc"]),
    ("usage_error", ["%0"], 126),
]

CASES = []
for name, args, *status in RUNS:
    CASES.append({"name": "determinism_" + name, "args": args,
                  "files": {"rc": RC}, "stdout": None, "stderr": None,
                  "status": status[0] if status else 0,
                  "check": same_everywhere(args)})

# Twenty runs with -m at once, sharing one TMPDIR: twenty distinct bodies,
# each the run's own output, and no file left.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
from parallel_mail import parallel_mail  # noqa: E402


def mail_under_load(out, err, status, scratch):
    sanitizer = {k: v for k, v in rel.clean_env("").items()
                 if k.endswith("SAN_OPTIONS")}
    return parallel_mail(rel.kron(), 20, sanitizer)


CASES.append({"name": "mail_parallel_runs_shared_tmpdir", "args": ["%19951224", "-n"],
              "stdout": None, "check": mail_under_load, "timeout": 60})
