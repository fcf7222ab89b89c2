"""A model of the fixed date list, written from what the resource lines and
the warning periods mean, not from how kron computes them: the calendar
comes from Python's datetime (Gregorian years) and a Julian day count
(Julian years), with the edition's reform between them, every date part is turned into the set of real dates it
names, every period into the set of days it covers, and a line hits on the
days of the period that it names. The property cases compare kron's list
with it.

Dates are day numbers as kron counts them (1 = 1 January of year 1,
Julian, running on without a gap across the reform), so weekdays and day
distances are plain arithmetic, also over the dropped days of the reform."""

import datetime

EDITIONS = {
    # reform year, month and dropped days, first day of the week (1 = Monday .. 7 = Sunday),
    # three-letter weekday prefixes, month abbreviations of the list
    'en': dict(reform=1752, gap=(9, 3, 13), start=7,
               weekdays=['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun'],
               months=['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul',
                       'Aug', 'Sep', 'Oct', 'Nov', 'Dec']),
    'de': dict(reform=1582, gap=(10, 5, 14), start=1,
               weekdays=['mon', 'die', 'mit', 'don', 'fre', 'sam', 'son'],
               months=['Jan', 'Feb', 'M\x84r', 'Apr', 'Mai', 'Jun', 'Jul',
                       'Aug', 'Sep', 'Okt', 'Nov', 'Dez']),
}

DAYS_BEFORE = [0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
MONTH_DAYS = [0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


class Calendar:
    """Julian up to the edition's reform, Gregorian after it; the reform
    year drops the days of the gap and so has 355 days."""

    def __init__(self, ed):
        self.reform = EDITIONS[ed]['reform']
        self.gap_month, self.gap_first, self.gap_last = EDITIONS[ed]['gap']

    def dropped(self, d, m, y):
        return (y == self.reform and m == self.gap_month
                and self.gap_first <= d <= self.gap_last)

    def gregorian(self, d, m, y):
        return y > self.reform or (y == self.reform and
                                   (m, d) > (self.gap_month, self.gap_last))

    def leap(self, y):
        if y <= self.reform:
            return y % 4 == 0
        return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)

    def year_length(self, y):
        return self.number(31, 12, y) - self.number(1, 1, y) + 1

    def month_length(self, m, y):
        """The month at full length: the reform month counts its dropped
        days, which valid() refuses."""
        return 29 if m == 2 and self.leap(y) else MONTH_DAYS[m]

    def valid(self, d, m, y):
        return (1 <= y <= 9999 and 1 <= m <= 12
                and 1 <= d <= self.month_length(m, y)
                and not self.dropped(d, m, y))

    def number(self, d, m, y):
        assert not self.dropped(d, m, y), (d, m, y)
        if self.gregorian(d, m, y):
            # The count runs on from the Julian days: two ahead of the
            # proleptic Gregorian one after the reform.
            return datetime.date(y, m, d).toordinal() + 2
        n = 365 * (y - 1) + (y - 1) // 4 + DAYS_BEFORE[m] + d
        return n + (1 if m > 2 and self.leap(y) else 0)

    def date(self, n):
        if n > self.number(self.gap_first - 1, self.gap_month, self.reform):
            g = datetime.date.fromordinal(n - 2)
            return (g.day, g.month, g.year)
        y = max(1, (n - 1) * 4 // 1461)
        while self.number(1, 1, y + 1) <= n:
            y += 1
        while self.number(1, 1, y) > n:
            y -= 1
        rest = n - self.number(1, 1, y) + 1
        m = 1
        while rest > self.month_length(m, y):
            rest -= self.month_length(m, y)
            m += 1
        return (rest, m, y)

    def exists(self, n):
        return self.number(1, 1, 1) <= n <= self.number(31, 12, 9999)

    def weekday(self, n):
        return (n + 4) % 7 + 1  # 1 January of year 1 is a Saturday

    def year_day(self, n):
        return n - self.number(1, 1, self.date(n)[2]) + 1

    # Weeks run Monday to Sunday; week 1 holds the year's first Thursday.
    def monday_on_or_before(self, n):
        return n - (self.weekday(n) - 1)

    def week_one_monday(self, y):
        return self.monday_on_or_before(self.number(4, 1, y))

    def week_monday(self, week, y):
        """Day number of the Monday of week `week` of year `y`, or None:
        week 0 is the week that holds 1 January, 99 the one that holds
        31 December; a week whose Monday lies after 31 December is none of
        the year's: week 53 unless 31 December lies in week 53 or later,
        and in the reform year, whose days run out in week 51, week 52."""
        if week == 0:
            return self.monday_on_or_before(self.number(1, 1, y))
        last = self.number(31, 12, y)
        if week == 99:
            return self.monday_on_or_before(last)
        monday = self.week_one_monday(y) + 7 * (week - 1)
        return monday if monday <= last else None

    def easter(self, y):
        """Easter Sunday: the Julian computus up to 1582, the Gregorian one
        after it (in both editions)."""
        if y <= 1582:
            a, b, c = y % 4, y % 7, y % 19
            d = (19 * c + 15) % 30
            e = (2 * a + 4 * b - d + 34) % 7
            m, day = divmod(d + e + 114, 31)
            return self.number(day + 1, m, y)
        a = y % 19
        b, c = divmod(y, 100)
        d, e = divmod(b, 4)
        f = (b + 8) // 25
        g = (b - f + 1) // 3
        h = (19 * a + b - d - g + 15) % 30
        i, k = divmod(c, 4)
        l = (32 + 2 * e + 2 * i - h - k) % 7
        m = (a + 11 * h + 22 * l) // 451
        month, day = divmod(h + l - 7 * m + 114, 31)
        return self.number(day + 1, month, y)


# --- what a line names --------------------------------------------------------
#
# Each form yields the day numbers it names in one year y (a set, since a
# day of every month names twelve); `None` in a field means "every".

class Form:
    """A date part with the days it names in year y. `kind` tells the
    periods that never list it: 'day0' names every day (of a month or a
    year), 'month0' a day or weekday of every month, 'weekday' a weekday
    without a day; '' anything that names single dates."""

    def __init__(self, part, days_in_year, kind=''):
        self.part = part
        self.named = days_in_year
        self.kind = kind
        self.known = {}

    def days_in_year(self, y):
        if y not in self.known:
            self.known[y] = frozenset(self.named(y))
        return self.known[y]


def _in_year(cal, n, y):
    return cal.exists(n) and cal.date(n)[2] == y


def plain(cal, yy, mm, dd):
    def days(y):
        if yy != 0 and yy != y:
            return set()
        found = set()
        for m in ([mm] if mm else range(1, 13)):
            last = cal.month_length(m, y)
            for d in ([last if dd == 99 else dd] if dd else range(1, last + 1)):
                if cal.valid(d, m, y):
                    found.add(cal.number(d, m, y))
        return found
    kind = 'day0' if dd == 0 else ('month0' if mm == 0 else '')
    return Form('%04d%02d%02d' % (yy, mm, dd), days, kind)


def nth_weekday(cal, names, mm, w, nth, yy=0):
    """The nth (1..5, 9 = last) weekday w of month mm (0 = every month)."""
    def days(y):
        if yy != 0 and yy != y:
            return set()
        found = set()
        for m in ([mm] if mm else range(1, 13)):
            first = cal.number(1, m, y)
            last = cal.number(cal.month_length(m, y), m, y)
            if nth == 9:
                n = last - (cal.weekday(last) - w) % 7
            else:
                n = first + (w - cal.weekday(first)) % 7 + 7 * (nth - 1)
            if n <= last:
                found.add(n)
        return found
    return Form('%04d%02d%s%d' % (yy, mm, names[w - 1], nth), days,
                'month0' if mm == 0 else '')


def weekday_line(cal, names, mm, w):
    def days(y):
        found = set()
        for m in ([mm] if mm else range(1, 13)):
            for d in range(1, cal.month_length(m, y) + 1):
                if cal.valid(d, m, y) and cal.weekday(cal.number(d, m, y)) == w:
                    found.add(cal.number(d, m, y))
        return found
    return Form('0000%02d%s' % (mm, names[w - 1]), days, 'weekday')


def day_of_year(cal, names, n_, w=0):
    """*dN: day N of the year (999 the last); *dNwww: the N'th weekday of
    the year (99 the last)."""
    def days(y):
        first = cal.number(1, 1, y)
        last = cal.number(31, 12, y)
        if w == 0:
            n = last if n_ == 999 else first + n_ - 1
        elif n_ == 99:
            n = last - (cal.weekday(last) - w) % 7
        else:
            n = first + (w - cal.weekday(first)) % 7 + 7 * (n_ - 1)
        return {n} if n_ >= 1 and first <= n <= last else set()
    return Form('0000*d%d%s' % (n_, names[w - 1] if w else ''), days)


def week_day(cal, names, week, w=0):
    """*wNwww: weekday w of week N; *wN: the Monday of week N, or 1 January
    when that Monday lies in the year before."""
    def days(y):
        monday = cal.week_monday(week, y)
        if monday is None:
            return set()
        if w == 0:
            return {max(monday, cal.number(1, 1, y))}
        n = monday + w - 1
        return {n} if _in_year(cal, n, y) else set()
    return Form('0000*w%d%s' % (week, names[w - 1] if w else ''), days)


def relative(cal, names, base, offset, w=0):
    """@e or @v with [+|-]N[www]: N days from the base date, or the N'th
    weekday after (N > 0) / before it (N < 0), within the base date's
    year. `base` is 'e' (Easter Sunday) or (letter, day, month)."""
    def days(y):
        if base == 'e':
            if y < 464:
                return set()
            b = cal.easter(y)
        else:
            _, bd, bm = base
            if not cal.valid(bd, bm, y):
                return set()
            b = cal.number(bd, bm, y)
        if w == 0:
            n = b + offset
        elif offset > 0:
            n = b + (w - cal.weekday(b) - 1) % 7 + 1 + 7 * (offset - 1)
        else:
            n = b - ((cal.weekday(b) - w - 1) % 7 + 1) - 7 * (-offset - 1)
        return {n} if _in_year(cal, n, y) else set()
    letter = 'e' if base == 'e' else base[0]
    tail = '%+d%s' % (offset, names[w - 1] if w else '') if offset or w else ''
    return Form('0000@%s%s' % (letter, tail), days)


def line_forms(ed, variables):
    """Every date part form, with a few values of each that meet month and
    year ends, leap days, the 53rd week and the reform gap."""
    cal = Calendar(ed)
    names = EDITIONS[ed]['weekdays']
    forms = []
    for yy, mm, dd in [(1995, 12, 31), (1996, 1, 1), (1996, 2, 29),
                       (1997, 3, 1), (2004, 12, 31), (2005, 1, 1),
                       (1, 1, 1), (1, 1, 2), (9999, 12, 30), (9999, 12, 31)]:
        forms.append(plain(cal, yy, mm, dd))
    for mm, dd in [(1, 1), (12, 31), (2, 29), (2, 28), (3, 1), (3, 31),
                   (4, 1), (12, 99), (2, 99), (4, 30), (5, 1)]:
        forms.append(plain(cal, 0, mm, dd))
    for dd in [1, 2, 26, 27, 28, 29, 30, 31, 99]:
        forms.append(plain(cal, 0, 0, dd))
    for yy, mm in [(0, 0), (0, 12), (0, 1), (1996, 0), (1996, 12)]:
        forms.append(plain(cal, yy, mm, 0))
    for w in (1, 4, 6, 7):
        for nth in (1, 2, 3, 4, 5, 9):
            forms.append(nth_weekday(cal, names, 0, w, nth))
    for mm, w, nth in [(1, 1, 1), (12, 7, 9), (3, 5, 5), (2, 6, 4), (12, 3, 9),
                       (1, 4, 1)]:
        forms.append(nth_weekday(cal, names, mm, w, nth))
    forms.append(nth_weekday(cal, names, 12, 2, 9, yy=1996))
    forms.append(nth_weekday(cal, names, 1, 3, 1, yy=1997))
    for mm, w in [(0, 1), (0, 6), (0, 7), (1, 3), (12, 5)]:
        forms.append(weekday_line(cal, names, mm, w))
    for n_ in (1, 2, 59, 60, 355, 356, 365, 366, 999):
        forms.append(day_of_year(cal, names, n_))
    for n_, w in [(1, 7), (1, 5), (1, 1), (53, 5), (53, 1), (99, 1), (52, 6)]:
        forms.append(day_of_year(cal, names, n_, w))
    for week in (0, 1, 51, 52, 53, 99):
        forms.append(week_day(cal, names, week))
    for week, w in [(1, 1), (1, 5), (0, 6), (0, 4), (0, 1), (53, 7), (53, 4),
                    (99, 5), (99, 7), (52, 7), (51, 7), (1, 3)]:
        forms.append(week_day(cal, names, week, w))
    for offset in (0, -2, 39, -80, -90, -100, -110, 250, 258, 266, 274, 282):
        forms.append(relative(cal, names, 'e', offset))
    for offset, w in [(1, 7), (-1, 1), (37, 7), (-12, 5)]:
        forms.append(relative(cal, names, 'e', offset, w))
    for letter, bd, bm in variables:
        base = (letter, bd, bm)
        for offset in (0, 1, -1, 7, -7):
            forms.append(relative(cal, names, base, offset))
        for offset, w in [(1, 7), (-1, 1), (2, 6), (-2, 3)]:
            forms.append(relative(cal, names, base, offset, w))
    forms += reform_forms(cal, names)
    return cal, forms


def reform_forms(cal, names):
    """Lines that name the days around the reform gap: the last day before
    it, the dropped days, the first day after it, the reform month and the
    New Years of the reform year."""
    r, gm, first, last = cal.reform, cal.gap_month, cal.gap_first, cal.gap_last
    forms = [plain(cal, yy, mm, dd) for yy, mm, dd in [
        (0, gm, first - 1), (0, gm, first), (0, gm, last), (0, gm, last + 1),
        (r, gm, first - 1), (r, gm, last + 1), (r, gm, 99), (r, gm, 0),
        (r - 1, 12, 31), (r, 1, 1), (r, 12, 31), (r + 1, 1, 1),
        (0, 0, first - 1), (0, 0, first), (0, 0, last), (0, 0, last + 1)]]
    for w, nth in [(3, 2), (5, 1), (2, 3), (4, 9)]:
        forms.append(nth_weekday(cal, names, gm, w, nth))
    return forms


VARIABLES = [('a', 31, 12), ('b', 1, 1), ('c', 31, 3), ('f', 28, 2)]


def edition_variables(ed):
    """VARIABLES and one on the last day before the edition's reform gap,
    whose offsets step over it."""
    gm, first, _ = EDITIONS[ed]['gap']
    return VARIABLES + [('g', first - 1, gm)]


def resource_file(forms, variables):
    """The lines of the forms, each with its own text, after the date
    variable definitions."""
    lines = ['%s=%02d%02d' % (letter, bm, bd) for letter, bd, bm in variables]
    lines += ['%s L%d' % (f.part, i) for i, f in enumerate(forms)]
    return ''.join(line + '\n' for line in lines)


# --- what a period covers -----------------------------------------------------

def period_days(cal, ed, kind, n_, actual):
    """The days the period lists around the actual day (a day number):
    kind 't', 'w', 'w+', 'w-', 'Nw', 'N+', 'N-', each optionally with 'l'.
    Periods end with the year, except the day, week and week N periods,
    which reach into the neighbouring year; nothing lies outside the days
    of the calendar."""
    listed = kind.endswith('l')
    base = kind[:-1] if listed else kind
    d, m, y = cal.date(actual)
    first_of_year = cal.number(1, 1, y)
    last_of_year = cal.number(31, 12, y)
    t = actual
    days = []
    if base == 't':
        days = [t + 1]
    elif base in ('w', 'w+', 'w-'):
        start = t - (cal.weekday(t) - EDITIONS[ed]['start']) % 7
        if base == 'w':
            days = range(start, start + 7)
        elif base == 'w+':
            days = range(t + 1, start + 7)
        else:
            days = range(start, t)
    elif base == 'Nw':
        monday = cal.week_monday(n_, y)
        if monday is None:
            days = []
        elif not listed:
            days = range(monday, monday + 7)
        elif monday > t:
            days = range(t + 1, min(monday + 7, last_of_year + 1))
        else:
            days = range(max(monday, first_of_year), t)
    elif base == 'N+':
        if t == last_of_year:
            days = []
        elif listed:
            days = range(t + 1, min(t + n_, last_of_year) + 1)
        elif t + n_ <= last_of_year:
            days = [t + n_]
    elif base == 'N-':
        if t == first_of_year:
            days = []
        elif listed:
            days = range(max(t - n_, first_of_year), t)
        elif t - n_ >= first_of_year:
            days = [t - n_]
    return [n for n in days if cal.exists(n)]


def never_listed(kind, form):
    """The forms a period never lists: every day outside a one-day period;
    days and weekdays of every month, and weekdays without a day, in a list
    of periods (l)."""
    base = kind[:-1] if kind.endswith('l') else kind
    one_day = base == 't' or (base in ('N+', 'N-') and not kind.endswith('l'))
    if one_day:
        return False
    if form.kind == 'day0':
        return True
    listed = kind.endswith('l') and base in ('Nw', 'N+', 'N-')
    return listed and form.kind in ('month0', 'weekday')


def expected_entries(cal, forms, ed, kind, n_, actual):
    """(day number, line index) of every entry the list should hold."""
    days = period_days(cal, ed, kind, n_, actual)
    if not days:
        return []
    years = sorted({cal.date(n)[2] for n in days})
    wanted = set(days)
    found = []
    for i, f in enumerate(forms):
        if never_listed(kind, f):
            continue
        named = set()
        for y in years:
            named |= f.days_in_year(y)
        found += [(n, i) for n in sorted(named & wanted)]
    return sorted(found)


def parse_list(ed, cal, out):
    """(day number, line index) of every entry of kron's list."""
    months = EDITIONS[ed]['months']
    text = out.decode('latin-1')
    entries = []
    for line in text.split('\n'):
        if ': L' not in line:
            continue
        date, label = line.rsplit(': L', 1)
        words = date.replace(',', ' ').split()
        if ed == 'en':
            _, mon, day, year = words
            day = day.split("'")[0]
        else:
            _, day, mon, year = words
        n = cal.number(int(day), months.index(mon) + 1, int(year))
        entries.append((n, int(label)))
    return sorted(entries)
