"""Independent parsers for the export tests: Python's icalendar (Debian's
python3-icalendar, imported from the system's packages when the running
Python lacks it), libical's parser (the ical_check program, named by
KRON_ICAL_CHECK; skipped when the build found no libical) and Python's
json. Each returns the parsed entries, or raises ValueError with the
problem."""

import json
import os
import subprocess
import sys

try:
    import icalendar
except ImportError:
    sys.path.append("/usr/lib/python3/dist-packages")
    import icalendar

OCTETS = 75


def physical_lines(data):
    if not data.endswith(b"\r\n"):
        raise ValueError("the object does not end with CRLF")
    lines = data[:-2].split(b"\r\n")
    for line in lines:
        if b"\n" in line or b"\r" in line:
            raise ValueError("a bare line break in %r" % line)
        if len(line) > OCTETS:
            raise ValueError("%d octets: %r" % (len(line), line))
        line.decode("utf-8")  # a fold never splits a character
    return lines


def content_lines(data):
    """The unfolded content lines."""
    out = []
    for line in physical_lines(data):
        if line.startswith(b" "):
            out[-1] += line[1:]
        else:
            out.append(line)
    return [line.decode("utf-8") for line in out]


def ics_events(data):
    """The VEVENTs as dicts (summary, start, end, uid, categories, stamp),
    after both parsers accepted the object."""
    content_lines(data)
    cal = icalendar.Calendar.from_ical(data)
    if cal.name != "VCALENDAR":
        raise ValueError("not a VCALENDAR: %s" % cal.name)
    for comp in cal.walk():
        if comp.errors:
            raise ValueError("icalendar: %s" % comp.errors)
    checker = os.environ.get("KRON_ICAL_CHECK")
    if checker:
        # libical keeps caches to the end; only its verdict matters here.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        res = subprocess.run([checker], input=data, capture_output=True,
                             env=env)
        if res.returncode != 0:
            raise ValueError("libical: %s" % res.stdout.decode(errors="replace"))
    events = []
    for e in cal.walk("VEVENT"):
        cats = e.get("CATEGORIES")
        events.append(dict(
            summary=str(e["SUMMARY"]),
            start=e["DTSTART"].dt.isoformat(),
            end=e["DTEND"].dt.isoformat() if "DTEND" in e else None,
            uid=str(e["UID"]),
            stamp=e["DTSTAMP"].to_ical().decode(),
            categories=[str(c) for c in cats.cats] if cats is not None else [],
        ))
    return events


def json_doc(data):
    try:
        return json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        raise ValueError("json: %s" % e)


def checked(parse, expect):
    """A check for run.py: parse standard output, then `expect(result)`
    returns a message or None."""
    def check(out, err, status, scratch):
        try:
            result = parse(out)
        except (ValueError, KeyError) as e:
            return "%s\n%r" % (e, out[:2000])
        return expect(result)
    return check


def equal(what, actual, expected):
    if actual != expected:
        return "%s:\n  expected %r\n  actual   %r" % (what, expected, actual)
    return None
