"""The calendar as one HTML page (--html), in both editions.

Every page must pass html5lib's strict parser and be self-contained; the
page is then read back (html_page.py) and checked for what a reader of the
printed sheet relies on: a box for every day and none for the days of the
reform gap, each in the column (or row) of its weekday from the starting
day, the marks of the actual day and the legal holidays, every holiday
named, each fixed date entry in the box of its day with the text exactly as
written, and the entries no box shows listed under the sheet. Pages that
only Chromium can judge (rendering, print) are in tests/browser.
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cases_mail import ENV as MAIL_ENV, SUBJECT, recorded  # noqa: E402
from html_page import read_page, validate  # noqa: E402


def page_check(*checks):
    """A check: the page is valid, then each check(page) holds."""
    def check(out, err, status, scratch):
        problem = validate(out)
        if problem:
            return problem
        page = read_page(out)
        for c in checks:
            problem = c(page)
            if problem:
                return problem
        return None
    return check


def days(first, last):
    d = datetime.date.fromisoformat(first)
    end = datetime.date.fromisoformat(last)
    out = []
    while d <= end:
        out.append(d.isoformat())
        d += datetime.timedelta(days=1)
    return out


def boxes_are(*dates):
    """The page's boxes are exactly these dates, each once (in document
    order only with weekdays as columns, so compared sorted)."""
    want = [d for group in dates for d in (group if isinstance(group, list) else [group])]

    def check(page):
        if sorted(page.order) != sorted(want):
            extra = [d for d in page.order if d not in want][:5]
            missing = [d for d in want if d not in page.order][:5]
            return "boxes differ: extra %s, missing %s" % (extra, missing)
        return None
    return check


def weekday_places(start, columns, week_column=False):
    """Each box stands in the column (weekdays as columns) or the row
    (weekdays as rows) of its weekday counted from `start` (1 = Monday)."""
    def check(page):
        for date, box in page.boxes.items():
            wd = datetime.date.fromisoformat(date).isoweekday()
            want = (wd - start) % 7
            place = box.col - (1 if week_column else 0) if columns else box.row
            if place != want:
                return "%s in place %d, its weekday wants %d" % (date, place, want)
        return None
    return check


def box(date, num=None, marks=None, holidays=None, entries=None):
    """The box of `date`: its number, its mark classes ({"actual"},
    {"holiday"} or set()), its holiday names and its entries."""
    def check(page):
        b = page.boxes.get(date)
        if b is None:
            return "no box for %s" % date
        if num is not None and b.num != num:
            return "%s shows %r, not %r" % (date, b.num, num)
        if marks is not None and b.classes & {"actual", "holiday"} != set(marks):
            return "%s marked %s, not %s" % (date, sorted(b.classes), sorted(marks))
        if holidays is not None and b.holidays != holidays:
            return "%s names %s, not %s" % (date, b.holidays, holidays)
        if entries is not None and b.entries != entries:
            return "%s holds %s, not %s" % (date, b.entries, entries)
        return None
    return check


def has(attr, value):
    def check(page):
        got = getattr(page, attr)
        return None if got == value else "%s is %r, not %r" % (attr, got, value)
    return check


def marked(kind, dates):
    """Exactly these boxes carry the mark `kind`."""
    def check(page):
        got = sorted(d for d, b in page.boxes.items() if kind in b.classes)
        return None if got == sorted(dates) else "%s boxes %s, not %s" % (kind, got, sorted(dates))
    return check


def header_starts(*names):
    def check(page):
        got = page.headers[0][:len(names)]
        return None if got == list(names) else "header %s, not %s" % (got, list(names))
    return check


RC = {"rc": "00001224 Christmas <script>alert('x')</script> & \"shopping\"\n"
            "00001225 first line~second line with \\~tilde\n"
            "00001226 <b onclick=\"x\">not bold</b> &amp; done\n"
            "20271231 Party at 8\n"}
# User text in UTF-8 stays as it is; a byte that is no UTF-8 is Latin-1.
RC_UMLAUTS = {"rc": b"00001224 Gr\xc3\xbc\xc3\x9fe an alle\n"
                    b"00001226 \xc4rger mit \xdcberstunden\n"
                    b"00001227 bell \x07 and delete \x7f\n"}
RC_TWENTY = {"rc": "".join("20270310 entry %02d of the busy day\n" % i for i in range(1, 21))}
RC_YEAR = {"rc": "00000115 Team meeting\n00000704 Barbecue\n00001117 Choir\n"}

DECEMBER_2027 = days("2027-12-01", "2027-12-31")

MONTHS = [
    dict(name="en_month", ed="en", args=["%20271224", "--html", "-c", "-f", "rc", "12", "2027"],
         files=RC,
         check=page_check(
             has("lang", "en"), has("titles", ["December 2027"]),
             has("doc_title", "kron: December 2027"), has("legend", True),
             boxes_are(DECEMBER_2027), weekday_places(7, True),
             header_starts("Sunday", "Monday"),
             marked("actual", ["2027-12-24"]), marked("holiday", ["2027-12-25", "2027-12-26"]),
             box("2027-12-24", num="24", holidays=[("memorial", "Christmas Eve")],
                 entries=["Christmas <script>alert('x')</script> & \"shopping\""]),
             box("2027-12-25", holidays=[("legal", "Christmas Day")],
                 entries=["first line\nsecond line with ~tilde"]),
             box("2027-12-26", entries=['<b onclick="x">not bold</b> &amp; done']),
             box("2027-12-31", holidays=[("memorial", "Sylvester")], entries=["Party at 8"]),
             has("outside", []))),
    dict(name="de_month", ed="de", args=["%20271224", "--html", "-c", "-f", "rc", "12", "2027"],
         files=RC_UMLAUTS,
         check=page_check(
             has("lang", "de"), has("titles", ["Dezember 2027"]),
             boxes_are(DECEMBER_2027), weekday_places(1, False),
             header_starts("Montag", "Dienstag"),
             marked("actual", ["2027-12-24"]), marked("holiday", ["2027-12-25", "2027-12-26"]),
             box("2027-12-24", holidays=[("memorial", "Heiligabend")],
                 entries=["Grüße an alle"]),
             box("2027-12-25", holidays=[("legal", "1'ter Weihnachtstag")]),
             box("2027-12-26", entries=["Ärger mit Überstunden"]),
             box("2027-12-27", entries=["bell \u2407 and delete \u2421"]))),
    dict(name="en_week_from_saturday", ed="en", args=["%20270210", "--html", "-s6", "2", "2027"],
         check=page_check(boxes_are(days("2027-02-01", "2027-02-28")),
                          weekday_places(6, True), header_starts("Saturday", "Sunday"),
                          box("2027-02-06", marks=[]), marked("actual", ["2027-02-10"]))),
    dict(name="de_week_from_saturday", ed="de", args=["%20270210", "--html", "-s6", "2", "2027"],
         check=page_check(weekday_places(6, False), header_starts("Samstag", "Sonntag"))),
    dict(name="en_twenty_entries", ed="en", args=["%20270301", "--html", "-c", "-f", "rc", "3", "2027"],
         files=RC_TWENTY,
         check=page_check(box("2027-03-10", entries=["entry %02d of the busy day" % i
                                                     for i in range(1, 21)]),
                          box("2027-03-11", entries=[]))),
    # The reform gap takes no box: the day after the last Julian day is the
    # first Gregorian one, in the next column.
    dict(name="en_reform_month", ed="en", args=["%20270101", "--html", "9", "1752"],
         check=page_check(
             boxes_are(["1752-09-01", "1752-09-02"], days("1752-09-14", "1752-09-30")),
             box("1752-09-14", num="14"),
             lambda p: None if (p.boxes["1752-09-14"].row, p.boxes["1752-09-14"].col) ==
             (p.boxes["1752-09-02"].row, p.boxes["1752-09-02"].col + 1) else "14 not beside 2")),
    dict(name="de_reform_month", ed="de", args=["%20270101", "--html", "10", "1582"],
         check=page_check(
             boxes_are(days("1582-10-01", "1582-10-04"), days("1582-10-15", "1582-10-31")),
             lambda p: None if (p.boxes["1582-10-15"].row, p.boxes["1582-10-15"].col) ==
             (p.boxes["1582-10-04"].row + 1, p.boxes["1582-10-04"].col) else "15 not below 4")),
]

YEARS = [
    dict(name="en_year", ed="en", args=["%20270704", "--html", "-cy", "-f", "rc", "2027"],
         files=RC_YEAR,
         check=page_check(
             has("titles", ["2027"]), boxes_are(days("2027-01-01", "2027-12-31")),
             weekday_places(7, True),
             lambda p: None if p.captions[:2] == ["January", "February"] else repr(p.captions),
             marked("actual", ["2027-07-04"]),
             box("2027-07-04", holidays=[("legal", "Independence Day")], entries=["Barbecue"]),
             box("2027-01-15", entries=["Team meeting"]),
             box("2027-11-17", entries=["Choir"]),
             box("2027-11-25", marks=[], holidays=[("memorial", "Thanksgiving")]))),
    dict(name="de_year", ed="de", args=["%20270704", "--html", "-cy", "-f", "rc", "2027"],
         files=RC_YEAR,
         check=page_check(
             boxes_are(days("2027-01-01", "2027-12-31")), weekday_places(1, False),
             lambda p: None if p.captions[2] == "März" else repr(p.captions),
             box("2027-11-17", marks=[], holidays=[("memorial", "Buß- und Bettag")],
                 entries=["Choir"]),
             box("2027-05-01", marks=["holiday"],
                 holidays=[("legal", "Maifeiertag (Tag der Arbeit)")]))),
    # A span from a later month runs into the next year, titled with both.
    dict(name="de_fiscal_year", ed="de", args=["%20270101", "--html", "7:2027"],
         check=page_check(has("titles", ["2027/2028"]),
                          boxes_are(days("2027-07-01", "2028-06-30")))),
    dict(name="en_year_range", ed="en", args=["%20270101", "--html", "2027+2028"],
         check=page_check(has("titles", ["2027", "2028"]),
                          boxes_are(days("2027-01-01", "2028-12-31")))),
]

# Under a UTF-8 locale the edition's texts are UTF-8 already: the page is
# the same.
UTF8 = [
    dict(name="de_utf8_locale", ed="de", env={"LC_ALL": "C.UTF-8"},
         args=["%20271117", "--html", "-c", "-f", "rc", "11", "2027"],
         files={"rc": b"00001117 Chor \xc3\xbcben\n00001118 Latin-1 \xfcben\n"},
         check=page_check(
             has("titles", ["November 2027"]), header_starts("Montag", "Dienstag"),
             box("2027-11-17", holidays=[("memorial", "Buß- und Bettag")],
                 entries=["Chor üben"]),
             box("2027-11-18", entries=["Latin-1 üben"]))),
    dict(name="de_utf8_locale_year", ed="de", env={"LC_ALL": "C.UTF-8"},
         args=["%20270101", "--html", "3:2027"],
         check=page_check(has("titles", ["2027/2028"]),
                          lambda p: None if p.captions[0] == "März" else repr(p.captions))),
]

# What the options shape: week numbers, the starting day, -j, -Hno, -u.
OPTIONS = [
    dict(name="en_week_numbers", ed="en", args=["%20270101", "--html", "--week-numbers", "1", "2027"],
         check=page_check(
             weekday_places(7, True, week_column=True), header_starts("Wk", "Sunday"),
             lambda p: None if p.headers[0][8:13] == ["53", "1", "2", "3", "4"]
             else "weeks %s" % p.headers[0][8:13])),
    dict(name="en_both_dates", ed="en", args=["%20270101", "--html", "-jb", "2", "2027"],
         check=page_check(box("2027-02-03", num="3(34)"))),
    dict(name="en_julian_days", ed="en", args=["%20270101", "--html", "-j", "2", "2027"],
         check=page_check(box("2027-02-03", num="34"))),
    dict(name="en_no_highlighting", ed="en", args=["%20271224", "--html", "-Hno", "12", "2027"],
         check=page_check(marked("actual", []), marked("holiday", []), has("legend", False),
                          box("2027-12-25", holidays=[("legal", "Christmas Day")]))),
    dict(name="en_abbreviated", ed="en", args=["%20271224", "--ht", "12", "2027"],
         check=page_check(has("titles", ["December 2027"]))),
    dict(name="en_option_takes_no_argument", ed="en", args=["--html=yes"], status=126,
         stdout="",
         stderr="kron: option `--html=yes' doesn't allow an argument\n"
                "Usage:  kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [yyyy]]\n"
                "Try `kron --help' or `kron --usage[=ARG]' for more information.\n"),
]

# The fixed date list's entries that no box shows, and the empty period.
LISTS = [
    dict(name="en_entries_outside_the_month", ed="en",
         args=["%20270610", "--html", "-s1", "-cly", "-f", "rc"], files=RC_YEAR,
         check=page_check(
             has("titles", ["June 2027"]),
             has("outside", [("Friday, January 15, 2027", "Team meeting"),
                             ("Sunday, July 4, 2027", "Barbecue"),
                             ("Wednesday, November 17, 2027", "Choir")]))),
    dict(name="de_entries_outside_the_month", ed="de",
         args=["%20270610", "--html", "-s1", "-cly", "-f", "rc"], files=RC_UMLAUTS,
         check=page_check(has("outside", [("Freitag, 24. Dezember 2027", "Grüße an alle"),
                                          ("Sonntag, 26. Dezember 2027", "Ärger mit Überstunden"),
                                          ("Montag, 27. Dezember 2027",
                                           "bell \u2407 and delete \u2421")]))),
    # The holiday list under the sheet holds only what no box shows: with
    # the sheet of the month nothing, without a sheet every holiday (-N the
    # legal ones).
    dict(name="en_holiday_list_with_sheet", ed="en",
         args=["%20271224", "--html", "-n", "12", "2027"],
         check=page_check(has("holiday_list", []),
                          box("2027-12-25", holidays=[("legal", "Christmas Day")]))),
    dict(name="en_holiday_list_without_sheet", ed="en", args=["%20271224", "--html", "-N"],
         check=page_check(
             boxes_are(),
             lambda p: None if p.holiday_list[:2] == [
                 ("Friday, January 1, 2027", "New Year's Day"),
                 ("Monday, February 15, 2027", "President's Day")] else repr(p.holiday_list[:2]),
             lambda p: None if len(p.holiday_list) == 16 else repr(p.holiday_list))),
    dict(name="de_holiday_list_without_sheet", ed="de", args=["%20271224", "--html", "-n"],
         check=page_check(lambda p: None if ("Mittwoch, 17. November 2027", "Buß- und Bettag")
                          in p.holiday_list else repr(p.holiday_list))),
    # -u leaves the sheet out; the list stays.
    dict(name="en_suppressed_sheet", ed="en",
         args=["%20271224", "--html", "-u", "-c", "-f", "rc", "12", "2027"], files=RC,
         check=page_check(has("titles", []), boxes_are(),
                          lambda p: None if len(p.outside) == 4 else repr(p.outside))),
    # Holidays taken into the list are named in their boxes once.
    dict(name="de_included_holidays", ed="de",
         args=["%20271117", "--html", "-ce", "-f", "rc", "11", "2027"], files=RC_YEAR,
         check=page_check(box("2027-11-17", holidays=[("memorial", "Buß- und Bettag")],
                              entries=["Choir"]))),
    dict(name="en_empty_period", ed="en", args=["%20270301", "--html", "-c", "-f", "rc"],
         files={"rc": "00001224 not today\n"}, status=1,
         check=page_check(has("titles", []), boxes_are(), has("outside", []))),
    dict(name="de_empty_period_with_sheet", ed="de",
         args=["%20270301", "--html", "-c", "-f", "rc", "3", "2027"],
         files={"rc": "00001224 not in March\n"}, status=1,
         check=page_check(boxes_are(days("2027-03-01", "2027-03-31")), has("outside", []))),
    # The page goes into the mail in place of the text.
    dict(name="en_mailed_page", ed="en",
         args=["%20271224", "--html", "-m", "someone", "12", "2027"],
         env=MAIL_ENV, dirs=["tmp"], stdout="",
         check=lambda out, err, status, scratch: mailed_page(scratch)),
]


def mailed_page(scratch):
    """The mail holds the subject and then the page, nothing else."""
    _, body = recorded(scratch)
    if body is None:
        return "nothing mailed"
    subject = SUBJECT.match(body)
    if not subject:
        return "no subject: %r" % body[:80]
    return validate(body[subject.end():])


CASES = MONTHS + YEARS + UTF8 + OPTIONS + LISTS
