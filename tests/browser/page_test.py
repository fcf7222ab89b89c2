#!/usr/bin/env python3
"""The HTML page (--html) in a real browser: headless Chromium.

A handful of pages, a month and a year of each edition with fixed dates
(among them a text with <script> and &, and a day with twenty entries):
  - the DOM Chromium builds (--dump-dom) holds every day box, the marks,
    the holiday names and the entries as written, and no element the
    entries' text could have smuggled in;
  - printed to PDF (--print-to-pdf), a month and a year each take one page,
    on Letter (Chromium's default) and, for one month and one year, on A4;
  - a screenshot of the English month and year is kept in the output folder
    for people to look at (not compared with anything).
Without Chromium the test says so and is skipped (exit 77).

Usage: page_test.py --kron PATH --kron-de PATH --out DIR
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from html_page import read_page, validate  # noqa: E402

SKIP = 77

RC = ("00001224 Gift <script>document.title='x'</script> & \"wrap\"\n"
      "00000704 Fireworks at the lake\n"
      + "".join("20271215 busy day entry %02d\n" % i for i in range(1, 21)))
RC_DE = (b"00001224 Gr\xc3\xbc\xc3\x9fe & <b>Kuchen</b>\n"
         b"00001117 \xc4rger im B\xfcro\n")

PAGES = [
    # name, edition, arguments, rc, boxes, checks on the DOM
    ("en-month", "en", ["12", "2027"], RC, 31),
    ("en-year", "en", ["-cy", "2027"], RC, 365),
    ("de-month", "de", ["12", "2027"], RC_DE, 31),
    ("de-year", "de", ["-cy", "2027"], RC_DE, 365),
]
SHOTS = {"en-month": "1400,1000", "en-year": "1600,1400"}
A4 = {"en-month", "de-year"}  # printed on A4 as well

problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


def chromium(browser, profile, *args):
    flags = ["--headless", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return subprocess.run([browser] + flags + list(args), capture_output=True,
                          timeout=120, env=dict(os.environ, HOME=profile))


def make_page(program, args, rc, folder, name):
    rc_path = os.path.join(folder, name + ".rc")
    with open(rc_path, "wb") as f:
        f.write(rc.encode("utf-8") if isinstance(rc, str) else rc)
    env = {"PATH": "/usr/bin:/bin", "HOME": folder, "TZ": "UTC"}
    proc = subprocess.run([program, "%20271224", "--html", "-c", "-f", rc_path] + args,
                          capture_output=True, env=env, timeout=30)
    check(proc.returncode == 0 and proc.stderr == b"",
          "%s: status %d, %r" % (name, proc.returncode, proc.stderr))
    path = os.path.join(folder, name + ".html")
    with open(path, "wb") as f:
        f.write(proc.stdout)
    return path, proc.stdout


def pdf_pages(path):
    with open(path, "rb") as f:
        return len(re.findall(rb"/Type\s*/Page\b", f.read()))


def media_box(path):
    """Width and height of the first page in points, rounded."""
    with open(path, "rb") as f:
        m = re.search(rb"/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)", f.read())
    if not m:
        return None
    x0, y0, x1, y1 = (float(v) for v in m.groups())
    return round(x1 - x0), round(y1 - y0)


def check_dom(name, edition, dom, boxes):
    problem = validate(dom)
    check(problem is None, "%s: the DOM is not a valid page: %s" % (name, problem))
    page = read_page(dom)
    check(len(page.boxes) == boxes, "%s: %d boxes" % (name, len(page.boxes)))
    check("script" not in page.tags and "b" not in page.tags,
          "%s: an entry added elements: %s" % (name, sorted(set(page.tags))))
    actual = [d for d, b in page.boxes.items() if "actual" in b.classes]
    check(actual == ["2027-12-24"], "%s: actual day %s" % (name, actual))
    christmas = page.boxes.get("2027-12-25")
    check(christmas is not None and "holiday" in christmas.classes,
          "%s: 25 December not marked" % name)
    eve = page.boxes["2027-12-24"]
    if edition == "en":
        check(eve.entries == ["Gift <script>document.title='x'</script> & \"wrap\""],
              "%s: %s" % (name, eve.entries))
        busy = page.boxes["2027-12-15"].entries
        check(busy == ["busy day entry %02d" % i for i in range(1, 21)],
              "%s: the busy day holds %s" % (name, busy))
        check(page.doc_title.startswith("kron: "), "%s: title %r" % (name, page.doc_title))
    else:
        check(eve.entries == ["Grüße & <b>Kuchen</b>"], "%s: %s" % (name, eve.entries))
        check(("memorial", "Heiligabend") in eve.holidays, "%s: %s" % (name, eve.holidays))
        if boxes == 365:
            nov = page.boxes["2027-11-17"]
            check(nov.entries == ["Ärger im Büro"] and
                  ("memorial", "Buß- und Bettag") in nov.holidays,
                  "%s: 17 November: %s %s" % (name, nov.entries, nov.holidays))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", required=True)
    parser.add_argument("--kron-de", required=True)
    parser.add_argument("--out", required=True)
    opts = parser.parse_args()
    browser = shutil.which("chromium")
    if browser is None:
        print("chromium is not installed: the browser checks are skipped "
              "(apt-get install chromium)")
        return SKIP
    os.makedirs(opts.out, exist_ok=True)
    programs = {"en": opts.kron, "de": opts.kron_de}
    with tempfile.TemporaryDirectory(prefix="kron-browser-") as folder:
        for name, edition, args, rc, boxes in PAGES:
            path, data = make_page(programs[edition], args, rc, folder, name)
            url = "file://" + path
            profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
            dom = chromium(browser, profile, "--dump-dom", url)
            check(dom.returncode == 0, "%s: --dump-dom failed: %r" % (name, dom.stderr[-300:]))
            check_dom(name, edition, dom.stdout, boxes)
            pdf = os.path.join(opts.out, name + ".pdf")
            if os.path.exists(pdf):
                os.remove(pdf)
            chromium(browser, profile, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, url)
            check(os.path.exists(pdf) and pdf_pages(pdf) == 1,
                  "%s: printed on %s pages" % (name, pdf_pages(pdf) if os.path.exists(pdf) else "no"))
            if name in A4:
                # The page leaves the paper size to the printer; a copy asks
                # for A4.
                a4_page = path[:-len(".html")] + "-a4.html"
                with open(a4_page, "wb") as f:
                    f.write(data.replace(b"@page{size:landscape;", b"@page{size:A4 landscape;"))
                a4_pdf = os.path.join(opts.out, name + "-a4.pdf")
                chromium(browser, profile, "--no-pdf-header-footer",
                         "--print-to-pdf=" + a4_pdf, "file://" + a4_page)
                check(media_box(a4_pdf) in ((842, 595),),
                      "%s: the A4 copy printed on %s points" % (name, media_box(a4_pdf)))
                check(pdf_pages(a4_pdf) == 1,
                      "%s: printed on %d A4 pages" % (name, pdf_pages(a4_pdf)))
            if name in SHOTS:
                shot = os.path.join(opts.out, name + ".png")
                chromium(browser, profile, "--hide-scrollbars", "--screenshot=" + shot,
                         "--window-size=" + SHOTS[name], url)
                check(os.path.exists(shot), "%s: no screenshot" % name)
                shutil.copy(path, os.path.join(opts.out, name + ".html"))
    for p in problems:
        print("FAIL " + p)
    print("%d passed, %d failed" % (len(PAGES) - len({p.split(":")[0] for p in problems}),
                                    len({p.split(":")[0] for p in problems})))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
