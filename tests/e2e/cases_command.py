"""The command: which months and years the sheets show, on the actual date
15 December 1995. Each case lists the titles of the sheets printed, in order
(a month sheet is titled with month and year, a year sheet with its year or,
for a year starting at a later month, with both years)."""

import re

GERMAN = {"January": "Januar", "February": "Februar", "March": "M\x84rz",
          "May": "Mai", "June": "Juni", "July": "Juli", "October": "Oktober",
          "December": "Dezember"}


def german(text):
    return " ".join(GERMAN.get(w, w) for w in text.split(" "))


def sheet_titles(out):
    titles = []
    for line in out.decode("latin-1").split("\n"):
        text = " ".join(line.split())
        if re.fullmatch(r"\d{4}(/\d{4})?|[^\d\s]+ \d{4}", text):
            titles.append(text)
    return titles


def titles(ed, expected, month_line=None):
    want = [german(t) for t in expected] if ed == "de" else list(expected)

    def check(out, err, status, scratch):
        got = sheet_titles(out)
        if got != want:
            return "titles %r, expected %r" % (got, want)
        if month_line is not None:
            names = german(month_line) if ed == "de" else month_line
            lines = [" ".join(l.split()) for l in out.decode("latin-1").split("\n")]
            if names not in lines:
                return "no month line %r" % names
        return None
    return check


MONTHS_1995 = ["%s 1995" % m for m in (
    "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December")]

# command words (English month names are translated for the German
# edition), titles, the month-name line of a three-month sheet
COMMANDS = [
    (["12"], ["0012"]),
    (["1995"], ["1995"]),
    (["12", "1995"], ["December 1995"]),
    (["dec"], ["December 1995"]),
    (["13", "1995"], ["0013"]),
    (["1,5,12"], ["January 1995", "May 1995", "December 1995"]),
    (["1,5", "1997"], ["January 1997", "May 1997"]),
    (["1/1995,5/1996"], ["January 1995", "May 1996"]),
    (["3-5"], ["March 1995", "April 1995", "May 1995"]),
    (["11-2"], MONTHS_1995[10:0:-1]),
    (["3-"], MONTHS_1995[2:]),
    (["11/1995-2/1996"], ["November 1995", "December 1995", "January 1996",
                          "February 1996"]),
    (["1995;1996;1997"], ["1995", "1996", "1997"]),
    (["1995+1997"], ["1995", "1996", "1997"]),
    (["1995+1996+1997"], ["December 1995"]),
    (["1995;"], ["December 1995"]),
    (["5:1995"], ["1995/1996"]),
    (["5:1995;6:1996"], ["1995/1996", "1996/1997"]),
    (["."], ["1995/1996"], "November December January"),
    ([".."], ["1995"], "October November December"),
    ([".-", "1996"], ["1996"], "October November December"),
    ([".", "1996"], ["1996/1997"], "November December January"),
    ([".+"], ["1995/1996"], "December January February"),
    (["x"], ["December 1995"]),
    (["0"], ["December 1995"]),
    (["..."], ["December 1995"]),
    (["5", "x"], ["0005"]),
    (["5", "1995", "7"], ["May 1995"]),
    (["1995", "12"], ["1995"]),
    (["5,13,7"], ["May 1995", "July 1995"]),
    (["1,2,3,4,5,6,7,8,9,10,11,12,1,2"], MONTHS_1995),
    # options after the first command word are command words
    (["5", "-n"], ["0005"]),
]

CASES = []
for i, entry in enumerate(COMMANDS):
    words, expected = entry[0], entry[1]
    month_line = entry[2] if len(entry) > 2 else None
    for ed in ("en", "de"):
        args = ["dez" if w == "dec" and ed == "de" else w for w in words]
        CASES.append(dict(
            name="command_%02d_%s_%s" % (i, re.sub(r"\W", "_", " ".join(words)), ed),
            ed=ed, args=["%19951215"] + args, stdout=None,
            check=titles(ed, expected, month_line)))
